namespace Zelkor.Zeduva
{
    /// <summary>A presentation's saved view state; its normal, slide and notes view settings are
    /// objects of their own that it keeps for its lifetime, and that lie where it lies.</summary>
    public partial class ViewProperties : IViewProperties, IPart
    {
        public ViewProperties()
        {
            NormalViewProperties = new NormalViewProperties { Owner = this };
            SlideViewProperties = new CommonSlideViewProperties { Owner = this };
            NotesViewProperties = new CommonSlideViewProperties { Owner = this };
        }

        /// <summary>The presentation whose view state this is, or null.</summary>
        internal object Owner { get; set; }

        object IPart.Owner { get => Owner; set => Owner = value; }

        public ViewType LastView { get; set; }

        public NullableBool ShowComments { get; set; } = NullableBool.NOT_DEFINED;

        public INormalViewProperties NormalViewProperties { get; }

        public ICommonSlideViewProperties SlideViewProperties { get; }

        public ICommonSlideViewProperties NotesViewProperties { get; }
    }

    /// <summary>The normal view's settings, with its left and top regions as restored, which lie
    /// where it lies.</summary>
    public partial class NormalViewProperties : INormalViewProperties, IPart
    {
        public NormalViewProperties()
        {
            RestoredLeft = new NormalViewRestoredProperties { Owner = this };
            RestoredTop = new NormalViewRestoredProperties { Owner = this };
        }

        /// <summary>The view properties that hold these, or null.</summary>
        internal object Owner { get; set; }

        object IPart.Owner { get => Owner; set => Owner = value; }

        public bool ShowOutlineIcons { get; set; }

        public bool SnapVerticalSplitter { get; set; }

        public SplitterBarStateType VerticalBarState { get; set; } = SplitterBarStateType.RESTORED;

        public SplitterBarStateType HorizontalBarState { get; set; } = SplitterBarStateType.RESTORED;

        public bool PreferSingleView { get; set; }

        public INormalViewRestoredProperties RestoredLeft { get; }

        public INormalViewRestoredProperties RestoredTop { get; }
    }
}
