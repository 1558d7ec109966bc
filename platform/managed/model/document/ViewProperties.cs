namespace Zelkor.Zeduva
{
    /// <summary>A presentation's saved view state; its normal, slide and notes view settings are
    /// objects of their own that it keeps for its lifetime.</summary>
    public partial class ViewProperties : IViewProperties
    {
        public ViewType LastView { get; set; }

        public NullableBool ShowComments { get; set; } = NullableBool.NOT_DEFINED;

        public INormalViewProperties NormalViewProperties { get; } = new NormalViewProperties();

        public ICommonSlideViewProperties SlideViewProperties { get; } = new CommonSlideViewProperties();

        public ICommonSlideViewProperties NotesViewProperties { get; } = new CommonSlideViewProperties();
    }

    /// <summary>The normal view's settings, with its left and top regions as restored.</summary>
    public partial class NormalViewProperties : INormalViewProperties
    {
        public bool ShowOutlineIcons { get; set; }

        public bool SnapVerticalSplitter { get; set; }

        public SplitterBarStateType VerticalBarState { get; set; } = SplitterBarStateType.RESTORED;

        public SplitterBarStateType HorizontalBarState { get; set; } = SplitterBarStateType.RESTORED;

        public bool PreferSingleView { get; set; }

        public INormalViewRestoredProperties RestoredLeft { get; } = new NormalViewRestoredProperties();

        public INormalViewRestoredProperties RestoredTop { get; } = new NormalViewRestoredProperties();
    }
}
