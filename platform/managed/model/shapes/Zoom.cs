using System.Collections.ObjectModel;

namespace Zelkor.Zeduva
{
    /// <summary>
    /// What every zoom shape has: the kind of image it shows, the image, whether the show returns
    /// to the zoom after its target, whether the background shows, and the transition's duration.
    /// </summary>
    public partial class ZoomObject : GraphicalObject, IZoomObject
    {
        public ZoomObject() { }

        public ZoomImageType ImageType { get; set; } = ZoomImageType.PREVIEW;

        public bool ReturnToParent { get; set; }

        public bool ShowBackground { get; set; } = true;

        public IPPImage Image
        {
            get => Links.Read(this, field);
            set => MediaUses.Store(this, ref field, value);
        }

        public float TransitionDuration { get; set; }

        public IGraphicalObject AsIGraphicalObject => this;
    }

    /// <summary>A zoom shape that leads to a slide.</summary>
    public partial class ZoomFrame : ZoomObject, IZoomFrame
    {
        public ZoomFrame() { }

        public ZoomFrame(ISlide targetSlide) => TargetSlide = targetSlide;

        private ISlide targetSlide;

        /// <summary>The slide the zoom leads to: one of the zoom's presentation (see <see cref="Bringing.Linkable"/>).</summary>
        public ISlide TargetSlide
        {
            get => Links.Read(this, targetSlide);
            set => targetSlide = Bringing.Linkable(value, Presentation, "value");
        }

        public IZoomObject AsIZoomObject => this;
    }

    /// <summary>A zoom shape that leads to a section of the presentation.</summary>
    public partial class SectionZoomFrame : ZoomObject, ISectionZoomFrame
    {
        public SectionZoomFrame() { }

        public SectionZoomFrame(ISection targetSection) => TargetSection = targetSection;

        [SavedAsBefore("SectionZoomFrame.TargetSection")] private ISection targetSection;

        /// <summary>The section the zoom leads to, while it lies where the zoom lies: a zoom to a
        /// section its presentation removed leads nowhere (see <see cref="Links.Read"/>).</summary>
        public ISection TargetSection
        {
            get => Links.Read(this, targetSection);
            set => targetSection = value;
        }

        /// <summary>The section the zoom was set to lead to, wherever it lies now.</summary>
        internal ISection LinkedSection => targetSection;

        public IZoomObject AsIZoomObject => this;
    }

    /// <summary>One section of a summary zoom: a section zoom with a title and a description.</summary>
    public partial class SummaryZoomSection : SectionZoomFrame, ISummaryZoomSection
    {
        public SummaryZoomSection() { }

        /// <summary>The entries of the summary zoom that hold this one, or null once taken out: an
        /// entry lies on no page of its own, but where its summary zoom lies.</summary>
        [Link] internal SummaryZoomSectionCollection Entries;

        public SummaryZoomSection(ISection targetSection) : base(targetSection) => Title = targetSection?.Name;

        public string Title { get; set; }

        public string Description { get; set; }

        public ISectionZoomFrame AsISectionZoomFrame => this;
    }

    /// <summary>
    /// The sections of a summary zoom, in order. Adding a section that already has an entry gives
    /// that entry; finding or removing a section that has none gives null or does nothing.
    /// </summary>
    public partial class SummaryZoomSectionCollection : ModelCollection<ISummaryZoomSection>, ISummaryZoomSectionCollection, IHolderOf
    {
        protected override void InsertItem(int index, ISummaryZoomSection item)
        {
            base.InsertItem(index, item);
            if (item is SummaryZoomSection entry) entry.Entries = this;
        }

        // An entry taken out no longer lies here, and no longer uses its image (see ModelCollection).

        protected override void SetItem(int index, ISummaryZoomSection item)
        {
            Release(this[index]);
            if (item is SummaryZoomSection entry) entry.Entries = this;
            base.SetItem(index, item);
        }

        protected override void RemoveItem(int index)
        {
            Release(this[index]);
            base.RemoveItem(index);
        }

        protected override void ClearItems()
        {
            foreach (var item in this) Release(item);
            base.ClearItems();
        }

        private void Release(ISummaryZoomSection item)
        {
            if (item is SummaryZoomSection entry && ReferenceEquals(entry.Entries, this)) entry.Entries = null;
        }

        public SummaryZoomSectionCollection() { }

        internal SummaryZoomSectionCollection(SummaryZoomFrame frame) => Frame = frame;

        /// <summary>The summary zoom whose entries these are, or null.</summary>
        internal SummaryZoomFrame Frame { get; }

        object IHolderOf.Holder => Frame;

        public System.Collections.ICollection AsICollection => this;

        public System.Collections.IEnumerable AsIEnumerable => this;

        public ISummaryZoomSection AddSummaryZoomSection(ISection section)
        {
            var entry = GetSummarySection(section);
            if (entry != null) return entry;
            entry = new SummaryZoomSection(section);
            Add(entry);
            return entry;
        }

        public ISummaryZoomSection GetSummarySection(ISection section)
        {
            // An entry is found by the section it was given, also once that section is removed.
            foreach (var entry in this)
                if (ReferenceEquals(entry is SectionZoomFrame own ? own.LinkedSection : entry.TargetSection, section)) return entry;
            return null;
        }

        public void RemoveSummaryZoomSection(ISection section)
        {
            var entry = GetSummarySection(section);
            if (entry != null) Remove(entry);
        }

        int ISummaryZoomSectionCollection.IndexOf(ISummaryZoomSection summary_zoom_section) =>
            IndexOf(summary_zoom_section);
    }

    /// <summary>A summary zoom: its layout and one entry per section it leads to.</summary>
    public partial class SummaryZoomFrame : GraphicalObject, ISummaryZoomFrame
    {
        public SummaryZoomFrame() => SummaryZoomCollection = new SummaryZoomSectionCollection(this);

        public ZoomLayout Layout { get; set; } = ZoomLayout.GRID_LAYOUT;

        public ISummaryZoomSectionCollection SummaryZoomCollection { get; }

        public IGraphicalObject AsIGraphicalObject => this;
    }
}
