using System;
using System.Collections.Generic;
using System.Collections.ObjectModel;
using System.Drawing;
using System.IO;
using Zelkor.Zeduva.Export;
using Zelkor.Zeduva.Import;
using Zelkor.Zeduva.Theme;

namespace Zelkor.Zeduva
{
    /// <summary>
    /// A normal slide of the model. Its number is its place in the collection that holds it,
    /// counted from the presentation's first slide number; setting the number moves it there.
    /// Thumbnails are blank bitmaps of the asked size (the whole slide is 960 by 540); drawing,
    /// SVG output and resetting do nothing. It has its own notes and header-footer managers; the
    /// theme manager is not modelled and reads as null.
    /// </summary>
    public partial class Slide : BaseSlide, ISlide, IOverrideThemeable, IHeld<SlideCollection>
    {
        private static readonly Size FullSize = new Size(960, 540);

        /// <summary>The collection that holds the slide, or null once it is removed.</summary>
        internal SlideCollection Owner { get; set; }

        SlideCollection IHeld<SlideCollection>.Owner { get => Owner; set => Owner = value; }

        public Bitmap GetThumbnail(float scale_x, float scale_y) => Scaled(scale_x, scale_y);

        public Bitmap GetThumbnail() => Blank(FullSize);

        public Bitmap GetThumbnail(Size image_size) => Blank(image_size);

        public Bitmap GetThumbnail(ITiffOptions options) => Blank(FullSize);

        public Bitmap GetThumbnail(INotesCommentsLayoutingOptions notes_comments_layouting) => Blank(FullSize);

        public Bitmap GetThumbnail(INotesCommentsLayoutingOptions notes_comments_layouting, float scale_x, float scale_y) =>
            Scaled(scale_x, scale_y);

        public Bitmap GetThumbnail(INotesCommentsLayoutingOptions notes_comments_layouting, Size image_size) => Blank(image_size);

        public Bitmap GetThumbnail(IRenderingOptions options) => Blank(FullSize);

        public Bitmap GetThumbnail(IRenderingOptions options, float scale_x, float scale_y) => Scaled(scale_x, scale_y);

        public Bitmap GetThumbnail(IRenderingOptions options, Size image_size) => Blank(image_size);

        private static Bitmap Scaled(float scaleX, float scaleY) =>
            Blank(new Size((int)(FullSize.Width * scaleX), (int)(FullSize.Height * scaleY)));

        private static Bitmap Blank(Size size) => new Bitmap(size.Width, size.Height);

        public void RenderToGraphics(INotesCommentsLayoutingOptions notes_comments_layouting, Graphics graphics, int width, int height) { }

        public void RenderToGraphics(INotesCommentsLayoutingOptions notes_comments_layouting, Graphics graphics, float scale) { }

        public void RenderToGraphics(INotesCommentsLayoutingOptions notes_comments_layouting, Graphics graphics) { }

        public void RenderToGraphics(IRenderingOptions options, Graphics graphics) { }

        public void RenderToGraphics(IRenderingOptions options, Graphics graphics, float scale_x, float scale_y) { }

        public void RenderToGraphics(IRenderingOptions options, Graphics graphics, Size rendering_size) { }

        public void WriteAsSvg(Stream stream) { }

        public void WriteAsSvg(Stream stream, ISVGOptions svg_options) { }

        public IComment[] GetSlideComments(ICommentAuthor author) => Array.Empty<IComment>();

        /// <summary>Takes the slide out of the collection that holds it.</summary>
        public void Remove()
        {
            if (Owner == null) throw new InvalidOperationException("The slide has already been removed.");
            Owner.Remove(this);
        }

        public void Reset() { }

        public ISlideHeaderFooterManager HeaderFooterManager { get; } = new SlideHeaderFooterManager();

        public IOverrideThemeManager ThemeManager => null;

        private INotesSlideManager notesSlideManager;

        public INotesSlideManager NotesSlideManager => notesSlideManager ??= new NotesSlideManager(this);

        public int SlideNumber
        {
            get => Owner == null ? 0 : Owner.IndexOf(this) + FirstNumber;
            set
            {
                if (Owner == null) throw new InvalidOperationException("The slide has been removed.");
                Owner.Reorder(value - FirstNumber, this);
            }
        }

        private int FirstNumber => Presentation?.FirstSlideNumber ?? 1;

        public bool Hidden { get; set; }

        public ILayoutSlide LayoutSlide { get; set; }

        public IBaseSlide AsIBaseSlide => this;

        public IOverrideThemeable AsIOverrideThemeable => this;
    }

    /// <summary>
    /// The slides of a presentation in order. New and cloned slides get the next free slide id
    /// (from 256 up) and belong to the collection's presentation; a clone keeps the source's name,
    /// hidden flag, master-shapes flag and layout, unless a layout is given. Importing from PDF or
    /// HTML adds nothing in the model.
    /// </summary>
    public partial class SlideCollection : HoldingCollection<ISlide, SlideCollection>, ISlideCollection
    {
        private uint nextId = 256;

        public SlideCollection() { }

        public SlideCollection(IPresentation presentation) => Presentation = presentation;

        /// <summary>The presentation whose slides these are, or null.</summary>
        public IPresentation Presentation { get; }

        public System.Collections.ICollection AsICollection => this;

        public System.Collections.IEnumerable AsIEnumerable => this;

        protected override void InsertItem(int index, ISlide item)
        {
            if (item == null) throw new ArgumentNullException(nameof(item));
            base.InsertItem(index, item);
        }

        protected override void RemoveItem(int index)
        {
            ISlide item = this[index];
            base.RemoveItem(index);
            (Presentation?.Sections as SectionCollection)?.Forget(item);
        }

        private Slide NewSlide(ILayoutSlide layout)
        {
            return new Slide { LayoutSlide = layout, Presentation = Presentation, SlideId = nextId++ };
        }

        private Slide Cloned(ISlide source, ILayoutSlide layout)
        {
            if (source == null) throw new ArgumentNullException("source_slide");
            Slide clone = NewSlide(layout ?? source.LayoutSlide);
            clone.Name = source.Name;
            clone.Hidden = source.Hidden;
            clone.ShowMasterShapes = source.ShowMasterShapes;
            return clone;
        }

        private ISlide Placed(int index, Slide slide)
        {
            Insert(index, slide);
            return slide;
        }

        public ISlide AddClone(ISlide source_slide) => Placed(Count, Cloned(source_slide, null));

        public ISlide AddClone(ISlide source_slide, ISection section) => Placed(Count, Cloned(source_slide, null));

        public ISlide AddClone(ISlide source_slide, ILayoutSlide dest_layout) => Placed(Count, Cloned(source_slide, dest_layout));

        public ISlide AddClone(ISlide source_slide, IMasterSlide dest_master, bool allow_clone_missing_layout) =>
            Placed(Count, Cloned(source_slide, null));

        public ISlide InsertClone(int index, ISlide source_slide) => Placed(index, Cloned(source_slide, null));

        public ISlide InsertClone(int index, ISlide source_slide, ILayoutSlide dest_layout) =>
            Placed(index, Cloned(source_slide, dest_layout));

        public ISlide InsertClone(int index, ISlide source_slide, IMasterSlide dest_master, bool allow_clone_missing_layout) =>
            Placed(index, Cloned(source_slide, null));

        public ISlide[] ToArray()
        {
            var slides = new ISlide[Count];
            CopyTo(slides, 0);
            return slides;
        }

        public ISlide[] ToArray(int start_index, int count) => new List<ISlide>(this).GetRange(start_index, count).ToArray();

        /// <summary>Moves a slide of the collection to the index.</summary>
        public void Reorder(int index, ISlide slide)
        {
            if (slide == null) throw new ArgumentNullException(nameof(slide));
            int from = IndexOf(slide);
            if (from < 0) throw new ArgumentException("The slide is not in the collection.", nameof(slide));
            if (index < 0 || index >= Count) throw new ArgumentOutOfRangeException(nameof(index));
            Items.RemoveAt(from);
            Items.Insert(index, slide);
        }

        /// <summary>Moves the slides, in their order, to the places from the index on.</summary>
        public void Reorder(int index, ISlide[] zeduva)
        {
            if (zeduva == null) throw new ArgumentNullException(nameof(zeduva));
            for (int i = 0; i < zeduva.Length; i++) Reorder(index + i, zeduva[i]);
        }

        public ISlide[] AddFromPdf(string path) => Array.Empty<ISlide>();

        public ISlide[] AddFromPdf(Stream pdf_stream) => Array.Empty<ISlide>();

        public ISlide[] AddFromHtml(string html_text, IExternalResourceResolver resolver, string uri) => Array.Empty<ISlide>();

        public ISlide[] AddFromHtml(string html_text) => Array.Empty<ISlide>();

        public ISlide[] AddFromHtml(Stream html_stream, IExternalResourceResolver resolver, string uri) => Array.Empty<ISlide>();

        public ISlide[] AddFromHtml(Stream html_stream) => Array.Empty<ISlide>();

        public ISlide[] InsertFromHtml(int index, string html_text, IExternalResourceResolver resolver, string uri) => Array.Empty<ISlide>();

        public ISlide[] InsertFromHtml(int index, string html_text) => Array.Empty<ISlide>();

        public ISlide[] InsertFromHtml(int index, Stream html_stream, IExternalResourceResolver resolver, string uri) =>
            Array.Empty<ISlide>();

        public ISlide[] InsertFromHtml(int index, Stream html_stream) => Array.Empty<ISlide>();

        public ISlide AddEmptySlide(ILayoutSlide layout) => InsertEmptySlide(Count, layout);

        public ISlide InsertEmptySlide(int index, ILayoutSlide layout)
        {
            if (layout == null) throw new ArgumentNullException(nameof(layout));
            return Placed(index, NewSlide(layout));
        }

        public new void Remove(ISlide value) => base.Remove(value);

        /// <summary>The slide with the id, or null.</summary>
        internal ISlide FindById(uint id)
        {
            foreach (ISlide slide in this)
                if (slide.SlideId == id) return slide;
            return null;
        }
    }
}
