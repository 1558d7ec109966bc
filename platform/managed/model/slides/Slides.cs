using System;
using System.Collections.Generic;
using System.Collections.ObjectModel;
using System.Drawing;
using System.IO;
using System.Linq;
using Zelkor.Zeduva.Export;
using Zelkor.Zeduva.Import;
using Zelkor.Zeduva.Theme;

namespace Zelkor.Zeduva
{
    /// <summary>
    /// A normal slide of the model. Its number is its place in the collection that holds it,
    /// counted from the presentation's first slide number; setting the number moves it there.
    /// Thumbnails are blank bitmaps of the asked size (the whole slide is its presentation's slide
    /// size, a pixel a point, with room for its notes and comments as a layout asks, or the image
    /// size that TIFF options ask: every such size is worked out and checked by
    /// <see cref="DrawingSize"/>); drawing and resetting do nothing, and SVG output is the model's
    /// (see <see cref="SvgOutput"/>), of the size of the whole slide; a slide of a deck that holds only
    /// document properties refuses all three (see <see cref="Zeduva.Presentation.CheckHoldsPages()"/>). It has its own
    /// notes, header-footer and theme managers. Its comments are those of its
    /// presentation's authors that are on it.
    /// </summary>
    [Shared]
    public partial class Slide : BaseSlide, ISlide, IOverrideThemeable, IHeld<SlideCollection>, Theme.IThemeManaged
    {
        /// <summary>The collection that holds the slide, or null once it is removed.</summary>
        [field: Link]
        internal SlideCollection Owner { get; set; }

        SlideCollection IHeld<SlideCollection>.Owner { get => Owner; set => Owner = value; }

        [System.NonSerialized] private bool takenOut;

        bool IHeldItem.TakenOut { get => takenOut; set => takenOut = value; }

        public Bitmap GetThumbnail(float scale_x, float scale_y) => Blank(DrawingSize.OfSlide(Presentation, null, scale_x, scale_y));

        public Bitmap GetThumbnail() => Blank(DrawingSize.OfSlide(Presentation, null));

        public Bitmap GetThumbnail(Size image_size) => Blank(DrawingSize.Asked(image_size, nameof(image_size)));

        public Bitmap GetThumbnail(ITiffOptions options) => Blank(DrawingSize.OfTiffSlide(Presentation, options));

        public Bitmap GetThumbnail(INotesCommentsLayoutingOptions notes_comments_layouting) =>
            Blank(DrawingSize.OfSlide(Presentation, notes_comments_layouting));

        public Bitmap GetThumbnail(INotesCommentsLayoutingOptions notes_comments_layouting, float scale_x, float scale_y) =>
            Blank(DrawingSize.OfSlide(Presentation, notes_comments_layouting, scale_x, scale_y));

        public Bitmap GetThumbnail(INotesCommentsLayoutingOptions notes_comments_layouting, Size image_size) =>
            Blank(DrawingSize.Asked(image_size, nameof(image_size)));

        public Bitmap GetThumbnail(IRenderingOptions options) =>
            Blank(DrawingSize.OfSlide(Presentation, options?.NotesCommentsLayouting));

        public Bitmap GetThumbnail(IRenderingOptions options, float scale_x, float scale_y) =>
            Blank(DrawingSize.OfSlide(Presentation, options?.NotesCommentsLayouting, scale_x, scale_y));

        public Bitmap GetThumbnail(IRenderingOptions options, Size image_size) => Blank(DrawingSize.Asked(image_size, nameof(image_size)));

        private Bitmap Blank(Size size)
        {
            global::Zelkor.Zeduva.Presentation.CheckHoldsPages(Presentation);
            return new Bitmap(size.Width, size.Height);
        }

        // Nothing is drawn on the surface; the size it would be drawn at is worked out all the same,
        // so that what no drawing could take is refused, as is what a slide of the deck refuses.
        public void RenderToGraphics(INotesCommentsLayoutingOptions notes_comments_layouting, Graphics graphics, int width, int height) =>
            Rendered(DrawingSize.Asked(width, height, nameof(width), nameof(height)));

        public void RenderToGraphics(INotesCommentsLayoutingOptions notes_comments_layouting, Graphics graphics, float scale) =>
            Rendered(DrawingSize.OfSlide(Presentation, notes_comments_layouting, scale, scale, nameof(scale), nameof(scale)));

        public void RenderToGraphics(INotesCommentsLayoutingOptions notes_comments_layouting, Graphics graphics) =>
            Rendered(DrawingSize.OfSlide(Presentation, notes_comments_layouting));

        public void RenderToGraphics(IRenderingOptions options, Graphics graphics) =>
            Rendered(DrawingSize.OfSlide(Presentation, options?.NotesCommentsLayouting));

        public void RenderToGraphics(IRenderingOptions options, Graphics graphics, float scale_x, float scale_y) =>
            Rendered(DrawingSize.OfSlide(Presentation, options?.NotesCommentsLayouting, scale_x, scale_y));

        public void RenderToGraphics(IRenderingOptions options, Graphics graphics, Size rendering_size) =>
            Rendered(DrawingSize.Asked(rendering_size, nameof(rendering_size)));

        /// <summary>What every drawing of the slide refuses, for a drawing of the size given.</summary>
        private void Rendered(Size size) => global::Zelkor.Zeduva.Presentation.CheckHoldsPages(Presentation);

        public void WriteAsSvg(Stream stream) => WriteAsSvg(stream, null);

        public void WriteAsSvg(Stream stream, ISVGOptions svg_options)
        {
            (Presentation as Presentation)?.Poll();
            global::Zelkor.Zeduva.Presentation.CheckHoldsPages(Presentation);
            SvgOutput.Write(stream, DrawingSize.OfSlide(Presentation, null), Shapes.Cast<IShape>(), svg_options);
        }

        /// <summary>The author's comments on this slide in their order; for a null author, those of
        /// every author of the presentation, author by author.</summary>
        public IComment[] GetSlideComments(ICommentAuthor author)
        {
            var authors = author != null ? new[] { author }
                : Presentation?.CommentAuthors.ToArray() ?? Array.Empty<ICommentAuthor>();
            return authors.SelectMany(a => a.Comments.ToArray())
                .Where(comment => ReferenceEquals(comment.Slide, this)).ToArray();
        }

        internal override void CheckCopyable()
        {
            base.CheckCopyable();
            (notesSlideManager?.NotesSlide as BaseSlide)?.CheckCopyable();
        }

        /// <summary>
        /// A clone of the slide in no collection yet, for the presentation (its own or another) and
        /// the layout there, with the slide id given: one deep copy (see
        /// <see cref="Copying.Copy{T}(T)"/>) of the slide (its shapes, controls, notes, header and
        /// footer settings, theme manager, and animation of the copied shapes) and of its comments,
        /// which are the authors' and so are taken along by name. Each author's copied comments go
        /// to the author of the same name in the presentation (the author itself when it is there
        /// too; a new author with the same initials when the presentation has none of that name); a
        /// copied reply answers the copy of its comment, a modern comment's copy is on the copy of
        /// its shape. A clone into another presentation brings what it refers to there, and that
        /// presentation remembers it as the slide's clone, for links to the slide in later clones
        /// (see <see cref="Bringing"/>).
        /// </summary>
        internal Slide CloneFor(IPresentation presentation, ILayoutSlide layout, uint id)
        {
            var authors = presentation?.CommentAuthors as CommentAuthorCollection;
            var comments = Presentation == null || authors == null ? Array.Empty<(ICommentAuthor, Comment[])>()
                : Presentation.CommentAuthors.ToArray().Select(author => (author, GetSlideComments(author).OfType<Comment>().ToArray()))
                    .Where(pair => pair.Item2.Length > 0).ToArray();
            var bring = Bringing.For(this, Presentation, presentation);
            var copies = Copying.CopyAll(this, comments.SelectMany(pair => pair.Item2), bring,
                                         (Owner, null), (Presentation, presentation), (LayoutSlide, layout));
            var clone = (Slide)copies(this);
            (clone.Presentation, clone.LayoutSlide, clone.SlideId) = (presentation, layout, id);
            bring?.Record(this, clone);
            foreach (var (author, own) in comments)
            {
                var target = authors.Contains(author) ? author
                    : authors.FindByName(author.Name).FirstOrDefault() ?? authors.AddAuthor(author.Name, author.Initials);
                foreach (var comment in own) ((CommentCollection)target.Comments).Add((Comment)copies(comment));
            }
            return clone;
        }

        /// <summary>Takes the slide out of the collection that holds it.</summary>
        public void Remove()
        {
            if (Owner == null) throw new InvalidOperationException("The slide has already been removed.");
            Owner.Remove(this);
        }

        public void Reset() { }

        /// <summary>A new slide shows its master's shapes until told otherwise.</summary>
        public Slide()
        {
            HeaderFooterManager = new SlideHeaderFooterManager(this);
            ShowMasterShapes = true;
        }

        public ISlideHeaderFooterManager HeaderFooterManager { get; }

        internal override HeaderFooterPage HeaderFooterTexts(bool make) => (HeaderFooterManager as BaseSlideHeaderFooterManager)?.Page;

        [MadeOnRead] private IOverrideThemeManager themeManager;

        IThemeManager Theme.IThemeManaged.OwnThemeManager => themeManager;

        public IOverrideThemeManager ThemeManager =>
            themeManager ?? Parts.Store(this, ref themeManager, MadeOnRead.Made(() => new SlideThemeManager { Owner = this }));

        [MadeOnRead] private INotesSlideManager notesSlideManager;

        public INotesSlideManager NotesSlideManager =>
            notesSlideManager ?? Parts.Store(this, ref notesSlideManager, MadeOnRead.Made(() => new NotesSlideManager(this)));

        public int SlideNumber
        {
            get => Owner == null ? 0 : Owner.PlaceOf(this) + FirstNumber;
            set
            {
                if (Owner == null) throw new InvalidOperationException("The slide has been removed.");
                Owner.Reorder(value - FirstNumber, this);
            }
        }

        private int FirstNumber => Presentation?.FirstSlideNumber ?? 1;

        public bool Hidden { get; set; }

        /// <summary>The layout the slide follows, while it lies where the slide lies (see
        /// <see cref="Links.Read"/>).</summary>
        public ILayoutSlide LayoutSlide { get => Links.Read(this, field); set; }

        /// <summary>The layout the slide names, wherever it lies now: one that its deck removed
        /// since the deck removed the slide too.</summary>
        internal ILayoutSlide LayoutNamed => (ILayoutSlide)NamedLayout.GetValue(this);

        private static readonly System.Reflection.FieldInfo NamedLayout = typeof(Slide)
            .GetFields(System.Reflection.BindingFlags.Instance | System.Reflection.BindingFlags.NonPublic)
            .Single(field => Persistence.SavedName(field) == "Slide.LayoutSlide");

        public IBaseSlide AsIBaseSlide => this;

        public IOverrideThemeable AsIOverrideThemeable => this;
    }

    /// <summary>
    /// The slides of a presentation in order. New and cloned slides get the next free slide id
    /// (from 256 up, below those of masters and layouts: see <see cref="Zelkor.Zeduva.Presentation.FirstPageId"/>),
    /// belong to the collection's presentation and join a section of it when it has sections. A
    /// clone holds copies of the source's content (see <see cref="Slide.CloneFor"/>). Its layout is
    /// the one given; else, with a master given, that master's layout of the source
    /// layout's type and name, or a clone of the source layout under that master where allowed;
    /// else the source's layout when it is among the presentation's; else, for a slide of another
    /// presentation, the copy of its layout under the presentation's copy of its master (see
    /// <see cref="Bringing.Layout"/>: a source master is copied once, with its layouts, and later
    /// clones from it reuse the copy); else the presentation's layout of its type and name, or a
    /// clone of it. A layout or master given from another presentation stands for the
    /// presentation's copy of it. A new slide, and a clone onto a layout or master other than its
    /// source's layout, holds a placeholder of each of its layout's that it has none of (see
    /// <see cref="PlaceholderLayouts.Fill(Slide)"/>). Importing from PDF or HTML adds nothing in the model.
    /// </summary>
    public partial class SlideCollection : HoldingCollection<ISlide, SlideCollection>, ISlideCollection, IHolderOf
    {
        object IHolderOf.Holder => Presentation;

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
            if (animated != null && item is BaseSlide { MadeTimeLine: { } line }) line.EachShape(Animating);
        }

        protected override void SetItem(int index, ISlide item)
        {
            base.SetItem(index, item);
            animated = null;
        }

        protected override void ClearItems()
        {
            base.ClearItems();
            animated = null;
        }

        /// <summary>For each shape, the time lines of the slides that may animate it or start from
        /// it: every one that does while it is the time line of a slide of the collection, and
        /// maybe others (of slides taken out since, or whose effects went). Made on the first
        /// removal that asks, kept as effects, interactive sequences and slides come.</summary>
        [System.NonSerialized] private Dictionary<IShape, List<Animation.AnimationTimeLine>> animated;

        /// <summary>Notes that the time line animates the shape or starts from it.</summary>
        internal void Animating(IShape shape, Animation.AnimationTimeLine line)
        {
            if (animated == null || shape == null) return;
            if (!animated.TryGetValue(shape, out var lines)) animated.Add(shape, lines = new List<Animation.AnimationTimeLine>(1));
            if (lines.Count == 0 || !ReferenceEquals(lines[lines.Count - 1], line)) lines.Add(line);
        }

        /// <summary>Whether a time line of the collection's slides may animate a shape or start from one.</summary>
        internal bool AnimatesAny => Animated().Count > 0;

        private Dictionary<IShape, List<Animation.AnimationTimeLine>> Animated()
        {
            if (animated == null)
            {
                animated = new Dictionary<IShape, List<Animation.AnimationTimeLine>>(ReferenceEqualityComparer.Instance);
                var items = Items;
                for (int i = 0, count = items.Count; i < count; ++i)
                    if (items[i] is BaseSlide { MadeTimeLine: { } line }) line.EachShape(Animating);
            }
            return animated;
        }

        /// <summary>The time lines of the collection's slides that may animate one of the shapes or
        /// start from one, each once, for a removal of the shapes: the shapes are forgotten, as
        /// none of these animates them once the removal took them out.</summary>
        internal List<Animation.AnimationTimeLine> Animating(ISet<IShape> shapes)
        {
            var animated = Animated();
            var found = new List<Animation.AnimationTimeLine>();
            foreach (var shape in shapes)
            {
                if (!animated.TryGetValue(shape, out var lines)) continue;
                for (int i = lines.Count - 1; i >= 0; --i)
                {
                    var line = lines[i];
                    if (line.Owner is Slide { Owner: { } owner } slide && ReferenceEquals(owner, this) &&
                        ReferenceEquals(slide.MadeTimeLine, line))
                    {
                        if (!found.Contains(line)) found.Add(line);
                    }
                    else lines.RemoveAt(i);
                }
                animated.Remove(shape);
            }
            return found;
        }

        /// <summary>A slide taken out leaves its sections, its shapes are no longer animated, and its
        /// comments go with it (a reply to one of them answers none), before the clips it used are
        /// looked at (see ModelCollection).</summary>
        protected override void Removed(ReadOnlySpan<ISlide> gone)
        {
            foreach (ISlide item in gone)
            {
                (Presentation?.Sections as SectionCollection)?.Forget(item);
                (item as BaseSlide)?.Left(Presentation);
                (Presentation?.CommentAuthors as CommentAuthorCollection)?.Left(item);
            }
        }

        private Slide NewSlide(ILayoutSlide layout)
        {
            return new Slide { LayoutSlide = layout, Presentation = Presentation, SlideId = DrawId() };
        }

        /// <summary>The next slide id, refused once the slides would reach the ids of masters and layouts.</summary>
        private uint DrawId() => nextId < global::Zelkor.Zeduva.Presentation.FirstPageId ? nextId++
            : throw new InvalidOperationException("The presentation has no slide id left for a slide.");

        /// <summary>A clone of the source slide with the layout, or the layout that LayoutFor gives.</summary>
        private Slide Cloned(int index, ISlide source, ILayoutSlide layout, IMasterSlide master = null,
                             bool allowCloneMissingLayout = true)
        {
            if (source == null) throw new ArgumentNullException("source_slide");
            if (!(source is Slide model)) throw new ArgumentException("The slide is not one of a presentation's.", "source_slide");
            if (index < 0 || index > Count) throw new ArgumentOutOfRangeException(nameof(index));
            model.CheckCopyable();
            // What the deck removed is not taken again (the source is only copied).
            Decks.RefuseGone(this, layout, null, "dest_layout");
            Decks.RefuseGone(this, master, null, "dest_master");
            // A layout or master of another presentation stands for the target's copy of it.
            if (layout is LayoutSlide given && given.Presentation != null &&
                Bringing.Into(given.Presentation, Presentation) is Bringing forLayout)
                layout = forLayout.Layout(given);
            if (master is MasterSlide named && named.Presentation != null &&
                Bringing.Into(named.Presentation, Presentation) is Bringing forMaster)
                master = forMaster.Master(named);
            bool onto = layout != null || master != null;
            layout ??= LayoutFor(model, master, allowCloneMissingLayout);
            var clone = model.CloneFor(Presentation, layout, DrawId());
            ChainValues.Keep(model, clone);
            // A clone onto another layout holds that layout's placeholders too.
            if (onto && !ReferenceEquals(layout, model.LayoutSlide)) PlaceholderLayouts.Fill(clone);
            return clone;
        }

        /// <summary>The layout of the source slide's clone when no layout is given.</summary>
        private ILayoutSlide LayoutFor(Slide source, IMasterSlide master, bool allowCloneMissingLayout)
        {
            // (A slide the deck removed names its layout still, where the deck removed that since:
            // the clone takes the deck's like it, or a copy of it, as of another deck's.)
            var layout = source.LayoutSlide ?? source.LayoutNamed;
            if (layout == null) return null;
            if (master != null)
            {
                var found = Matching(master, layout);
                if (found != null) return found;
                if (!allowCloneMissingLayout)
                    throw new InvalidOperationException(
                        $"The master has no layout of type {layout.LayoutType} named \"{layout.Name}\", " +
                        "and cloning it is not allowed.");
                return master.LayoutZeduva.AddClone(layout);
            }
            if (!(Presentation?.LayoutZeduva is GlobalLayoutSlideCollection layouts) || layouts.Contains(layout)) return layout;
            // A slide of another presentation keeps its look: it brings its layout and master along.
            if (layout is LayoutSlide model && Bringing.Into(source.Presentation, Presentation) is Bringing bring)
                return bring.Layout(model);
            foreach (IMasterSlide own in Presentation.Masters)
                if (Matching(own, layout) is ILayoutSlide found) return found;
            return layouts.AddClone(layout);
        }

        /// <summary>The master's layout of the same type and name as the layout (the layout itself when
        /// it is under the master), or null.</summary>
        private static ILayoutSlide Matching(IMasterSlide master, ILayoutSlide layout)
        {
            var under = (LayoutSlideCollection)master.LayoutZeduva;
            return under.Contains(layout) ? layout
                : under.FirstOrDefault(other => other.LayoutType == layout.LayoutType && other.Name == layout.Name);
        }

        /// <summary>Puts the slide at the index and into a section: the given one, else the one
        /// that the sections choose.</summary>
        private ISlide Placed(int index, Slide slide, ISection section = null)
        {
            Insert(index, slide);
            Sections?.Join(slide, section);
            return slide;
        }

        private SectionCollection Sections => Presentation?.Sections as SectionCollection;

        public ISlide AddClone(ISlide source_slide) => Placed(Count, Cloned(Count, source_slide, null));

        /// <summary>A clone at the end of the section, in the slide order right after the section's
        /// last slide (or the last slide of the sections before it).</summary>
        public ISlide AddClone(ISlide source_slide, ISection section)
        {
            if (section == null) return AddClone(source_slide);
            if (Sections == null) throw new ArgumentException("The section is not one of this presentation's.", nameof(section));
            int index = Sections.EndOf(section);
            return Placed(index, Cloned(index, source_slide, null), section);
        }

        public ISlide AddClone(ISlide source_slide, ILayoutSlide dest_layout) =>
            Placed(Count, Cloned(Count, source_slide, dest_layout));

        public ISlide AddClone(ISlide source_slide, IMasterSlide dest_master, bool allow_clone_missing_layout) =>
            InsertClone(Count, source_slide, dest_master, allow_clone_missing_layout);

        public ISlide InsertClone(int index, ISlide source_slide) => Placed(index, Cloned(index, source_slide, null));

        public ISlide InsertClone(int index, ISlide source_slide, ILayoutSlide dest_layout) =>
            Placed(index, Cloned(index, source_slide, dest_layout));

        public ISlide InsertClone(int index, ISlide source_slide, IMasterSlide dest_master, bool allow_clone_missing_layout) =>
            Placed(index, Cloned(index, source_slide, null, dest_master, allow_clone_missing_layout));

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
            if (from == index) return;
            Reordered();
            Items.RemoveAt(from);
            Items.Insert(index, slide);
            Sections?.Moved(slide);
        }

        /// <summary>Takes those of the slides that the collection holds out of the order, sections
        /// untouched, and gives them in their order for <see cref="Put"/>; at once when they are the
        /// run that begins at the index given.</summary>
        internal List<ISlide> Take(IList<ISlide> slides, int at = -1)
        {
            if (at >= 0 && at + slides.Count <= Count && Items is List<ISlide> list)
            {
                int i = 0;
                while (i < slides.Count && ReferenceEquals(list[at + i], slides[i])) ++i;
                if (i == slides.Count)
                {
                    var run = list.GetRange(at, slides.Count);
                    list.RemoveRange(at, slides.Count);
                    return run;
                }
            }
            var taken = new List<ISlide>();
            Reordered();
            foreach (var slide in slides)
                if (Items.Remove(slide)) taken.Add(slide);
            return taken;
        }

        /// <summary>Puts slides that <see cref="Take"/> took back into the order from the index on.</summary>
        internal void Put(int index, IEnumerable<ISlide> slides)
        {
            Reordered();
            foreach (var slide in slides) Items.Insert(index++, slide);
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
            var slide = NewSlide(layout);
            PlaceholderLayouts.Fill(slide);
            return Placed(index, slide);
        }

        public new void Remove(ISlide value) => base.Remove(value);
    }
}
