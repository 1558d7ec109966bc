using System;
using System.Collections.Generic;
using System.Drawing;
using System.Drawing.Printing;
using System.IO;
using System.Linq;
using System.Text;
using System.Threading;
using Zelkor.WrpGen.Interop;
using Zelkor.Zeduva.Export;
using Zelkor.Zeduva.Export.Xaml;
using Zelkor.Zeduva.Theme;
using Zelkor.Zeduva.Vba;

namespace Zelkor.Zeduva
{
    /// <summary>
    /// A presentation of the model: a new document (one master with its layouts and a title
    /// slide), or, opened from a file, a stream or bytes in the model's saved form, the deck that
    /// was saved there (other bytes are refused; it remembers where it came from). Its
    /// slides, layouts, masters and sections know one another. It owns itself as a component, keeps
    /// its date, first slide number and macros, and records its disposal (readable by tests).
    /// Saving in a format that a presentation can be loaded from writes the model's saved form of the
    /// whole deck (see <see cref="Persistence"/>), or of the slides asked for, in that order, sealed
    /// with its password where it is encrypted (see <see cref="DeckFile"/>); other
    /// formats write a short text naming the format, the slides asked for and the options' settings
    /// (see <see cref="SavedOptions"/>), HTML with HTML options followed by the document that their
    /// formatter writes (see <see cref="HtmlExport"/>); saved as XAML, each slide goes to the
    /// options' output saver as a file of its own (see <see cref="XamlExport"/>). All custom XML parts
    /// are the presentation's, then those of its slides, layouts and masters. Thumbnails are blank
    /// bitmaps (one for the whole presentation, or one for each slide number asked), with room for
    /// the notes and comments that a layout asks for (see <see cref="DrawingSize"/>); printing records
    /// the job. A deck that holds only the document properties of an encrypted deck refuses all of
    /// these, and the drawings of its slides and shapes, before anything is written (see
    /// <see cref="CheckHoldsPages()"/>).
    /// </summary>
    [Shared]
    public partial class Presentation : IPresentation, IRestored
    {
        /// <summary>The first bytes of every document the model saves.</summary>
        public const string SavedMark = "ZKPRES";

        /// <summary>
        /// A new presentation, as the library makes one: one master with the usual layouts, each with
        /// the placeholders of its kind (see <see cref="PlaceholderLayouts"/>), and one title slide
        /// with the title layout's placeholders.
        /// </summary>
        /// <summary>A new deck: one master, six layouts and a title slide. Building them is a
        /// change, whatever call makes the deck (a read may make one to answer from, such as the
        /// information of a source), so that what it makes on read and then sets is seen as set.</summary>
        public Presentation()
        {
            using var change = Changes.Scope();
            CurrentDateTime = new DateTime(2026, 1, 1);
            ZeduvAize = new ZeduvAize { Owner = this };
            ((CommentAuthorCollection)CommentAuthors).Presentation = this;
            ((ImageCollection)Images).Presentation = this;
            ((AudioCollection)Audios).Presentation = this;
            ((VideoCollection)Videos).Presentation = this;
            ((MasterNotesSlideManager)MasterNotesSlideManager).Deck = this;
            ((MasterHandoutSlideManager)MasterHandoutSlideManager).Deck = this;
            // What the deck keeps for its lifetime lies in it.
            ((DigitalSignatureCollection)DigitalSignatures).Owner = this;
            ((ProtectionManager)ProtectionManager).Deck = this;
            ((DocumentProperties)DocumentProperties).Owner = this;
            ((CustomData)CustomData).Owner = this;
            ((NotesSize)NotesSize).Owner = this;
            ((ViewProperties)ViewProperties).Owner = this;
            var master = new MasterSlide { Name = "Master", Presentation = this };
            ((MasterSlideCollection)Masters).Add(master);
            PlaceholderLayouts.Fill(master);
            foreach (var (type, name) in DefaultLayouts) master.LayoutZeduva.Add(type, name);
            Zeduva.AddEmptySlide(master.Layouts[0]);
        }

        private static readonly (SlideLayoutType, string)[] DefaultLayouts =
        {
            (SlideLayoutType.TITLE, "Title Slide"), (SlideLayoutType.TITLE_AND_OBJECT, "Title and Content"),
            (SlideLayoutType.SECTION_HEADER, "Section Header"), (SlideLayoutType.TWO_OBJECTS, "Two Content"),
            (SlideLayoutType.TITLE_ONLY, "Title Only"), (SlideLayoutType.BLANK, "Blank"),
        };

        public Presentation(LoadOptions loadOptions) : this() => Made(loadOptions);

        /// <summary>A new presentation made with the load options, whose token stops its work.</summary>
        internal static Presentation New(ILoadOptions options)
        {
            var made = new Presentation();
            made.Made(options);
            return made;
        }

        private void Made(ILoadOptions options)
        {
            Source = "new";
            interruption = options?.InterruptionToken;
        }

        /// <summary>The token of the load options that made the presentation: its load, saves and
        /// exports stop when it is interrupted.</summary>
        [NonSerialized] private IInterruptionToken interruption;

        /// <summary>Stops the work in progress with OperationCanceledException where the
        /// presentation's token is interrupted; loads, saves and exports call it between slides or
        /// parts, before anything is written.</summary>
        internal void Poll() => interruption?.ThrowIfInterruptionRequested();

        public Presentation(System.IO.Stream stream) : this() => Load(stream, null);

        public Presentation(System.IO.Stream stream, LoadOptions loadOptions) : this() => Load(stream, loadOptions);

        public Presentation(string file) : this() => Load(file, null);

        public Presentation(string file, LoadOptions loadOptions) : this() => Load(file, loadOptions);

        /// <summary>Where the document was opened from: a file name, "stream", "new" or null. It is
        /// not saved: a loaded presentation says where it was loaded from.</summary>
        [field: NonSerialized]
        public string Source { get; private set; }

        internal void Load(System.IO.Stream stream, ILoadOptions options)
        {
            if (stream == null) throw new ArgumentNullException(nameof(stream));
            long? end = stream.CanSeek ? stream.Length : null;
            Load(StreamData.Rest(stream), options, () => end > 0
                ? $"the stream is at its end (position {end} of {end}): seek back to where the deck begins before loading"
                : "the stream is empty");
            Source = "stream";
        }

        internal void Load(string file, ILoadOptions options)
        {
            Load(FilePaths.Read(file, nameof(file)), options,
                 () => "the file is empty");
            Source = file;
        }

        /// <summary>Becomes the deck that the bytes hold in the model's saved form, opened with the
        /// options' password where it is encrypted; other bytes are refused with the library's
        /// exception of the format the options ask for (see <see cref="DeckFile"/>). Of an encrypted
        /// deck whose document properties are in the clear, a load that asks for them alone and
        /// gives no password reads them, and the presentation holds nothing else of the deck (its
        /// protection says so, and a save of it is refused). A load is a change of the deck, whatever
        /// call makes it.</summary>
        internal void Load(byte[] data, ILoadOptions options, Func<string> whereFrom = null)
        {
            using var change = Changes.Scope();
            interruption = options?.InterruptionToken;
            Poll();
            if (options is { OnlyLoadDocumentProperties: true, Password: null } &&
                DeckFile.Examine(data) is { Encrypted: true, Properties: { } properties } examined)
            {
                Persistence.Load(properties, (DocumentProperties)DocumentProperties);
                ((ProtectionManager)ProtectionManager).PropertiesOnly(examined.Salt, examined.Iterations, examined.Check);
                return;
            }
            byte[] plain = DeckFile.Open(data, options?.Password, options?.LoadFormat ?? LoadFormat.AUTO, whereFrom, out byte[] key);
            Persistence.Load(plain, this, Poll);
            if (key != null) ((ProtectionManager)ProtectionManager).Opened(key);
        }

        /// <summary>The last shape identifier drawn or loaded in this presentation (see
        /// <see cref="Shape"/>). It is not saved: a load counts it from the identifiers it reads,
        /// those of the shapes and those that charts and diagram nodes keep for the shapes of their
        /// parts made on read (see <see cref="IKeepsShapeId"/>), which no read draws.</summary>
        [NonSerialized] private long lastShapeId;

        /// <summary>The next shape identifier of the presentation.</summary>
        internal uint DrawShapeId()
        {
            long drawn = Interlocked.Increment(ref lastShapeId);
            return drawn <= uint.MaxValue ? (uint)drawn
                : throw new InvalidOperationException("The presentation has no shape identifier left.");
        }

        /// <summary>Moves the count of shape identifiers past one that a load read.</summary>
        internal void Loaded(uint shapeId)
        {
            for (long seen = Interlocked.Read(ref lastShapeId); seen < shapeId; seen = Interlocked.Read(ref lastShapeId))
                if (Interlocked.CompareExchange(ref lastShapeId, shapeId, seen) == seen) break;
        }

        /// <summary>A load counts the shape identifiers anew, from those of the shapes it reads: the
        /// presentation restores itself first, before the objects it reaches. Its VBA project and
        /// its document properties learn again where they lie.</summary>
        void IRestored.Restored()
        {
            Interlocked.Exchange(ref lastShapeId, 0);
            if (vbaProject is Vba.VbaProject project) project.Deck = this;
            if (DocumentProperties is DocumentProperties properties) properties.Owner = this;
        }

        /// <summary>The first slide id of a master or layout. Masters and layouts draw theirs from one
        /// count of the presentation, from here up, and slides theirs below it (see
        /// <see cref="SlideCollection"/>), so that no two pages of a presentation share one.</summary>
        internal const uint FirstPageId = 0x80000000;

        /// <summary>The last slide id drawn by a master or layout of the presentation (saved, so that a
        /// reopened presentation goes on where it left off).</summary>
        private uint lastPageId = FirstPageId - 1;

        /// <summary>The next slide id of a master or layout that joins the presentation.</summary>
        internal uint DrawPageId() => lastPageId < uint.MaxValue ? ++lastPageId
            : throw new InvalidOperationException("The presentation has no slide id left for a master or layout.");

        public DateTime CurrentDateTime { get; set; }

        public int FirstSlideNumber { get; set; } = 1;

        [SavedAsBefore("Presentation.VbaProject")] private IVbaProject vbaProject;

        /// <summary>The presentation's VBA project, which lies in it (see <see cref="Vba.VbaProject.Deck"/>).</summary>
        public IVbaProject VbaProject
        {
            get => vbaProject;
            set
            {
                Parts.Store(this, ref vbaProject, value);
                if (value is Vba.VbaProject project) project.Deck = this;
            }
        }

        public SourceFormat SourceFormat => SourceFormat.PPTX;

        public IDigitalSignatureCollection DigitalSignatures { get; } = new DigitalSignatureCollection();

        public IProtectionManager ProtectionManager { get; } = new ProtectionManager();

        public ICommentAuthorCollection CommentAuthors { get; } = new CommentAuthorCollection();

        public IDocumentProperties DocumentProperties { get; } = new DocumentProperties();

        public ICustomData CustomData { get; } = new CustomData();

        /// <summary>The presentation's pages: its slides, layouts and masters.</summary>
        internal IEnumerable<IBaseSlide> Pages =>
            Zeduva.Cast<IBaseSlide>().Concat(LayoutZeduva.Cast<IBaseSlide>()).Concat(Masters.Cast<IBaseSlide>());

        /// <summary>The custom XML parts of the presentation, then of each page and of every shape it
        /// holds, at any depth (see <see cref="Tree.Shapes"/>: in groups, drawn over charts, drawing
        /// diagrams' nodes, a summary zoom's sections), in order: each slide with its notes page after
        /// it, the layouts, the masters, the notes master and the handout master. A page or shape
        /// that never made its custom data holds none, and none is made.</summary>
        public ICustomXmlPart[] AllCustomXmlParts
        {
            get
            {
                var slides = Zeduva.Cast<IBaseSlide>().SelectMany(slide =>
                    slide is Slide own && own.OwnNotes is IBaseSlide notes ? new[] { slide, notes } : new[] { slide });
                var pages = slides.Concat(LayoutZeduva.Cast<IBaseSlide>()).Concat(Masters.Cast<IBaseSlide>())
                                  .Append(MasterNotesSlideManager.MasterNotesSlide).Append(MasterHandoutSlideManager.MasterHandoutSlide);
                var data = new List<ICustomData> { CustomData };
                foreach (var page in pages.OfType<BaseSlide>())
                {
                    data.Add(page.OwnCustomData);
                    data.AddRange(Tree.Shapes(page.Shapes.Cast<IShape>()).Select(shape => (shape as Shape)?.OwnCustomData));
                }
                return data.Where(each => each != null).SelectMany(each => each.CustomXmlParts.Cast<ICustomXmlPart>()).ToArray();
            }
        }

        [MadeOnRead] private ZeduvAhowSettings zeduvAhowSettings;

        public ZeduvAhowSettings ZeduvAhowSettings =>
            zeduvAhowSettings ?? Parts.Store(this, ref zeduvAhowSettings, MadeOnRead.Made(() => new ZeduvAhowSettings { Owner = this }));

        [MadeOnRead] private IPresentationHeaderFooterManager headerFooterManager;

        public IPresentationHeaderFooterManager HeaderFooterManager =>
            headerFooterManager ??
                Parts.Store(this, ref headerFooterManager, MadeOnRead.Made(() => new PresentationHeaderFooterManager(this)));

        private SlideCollection slides;

        public ISlideCollection Zeduva => slides ?? Parts.Store(this, ref slides, new SlideCollection(this));

        private SectionCollection sections;

        public ISectionCollection Sections =>
            sections ?? Parts.Store(this, ref sections, new SectionCollection { Slides = (SlideCollection)Zeduva });

        /// <summary>The slide size, which scales this presentation's shapes when it changes.</summary>
        public IZeduvAize ZeduvAize { get; }

        public INotesSize NotesSize { get; } = new NotesSize();

        private GlobalLayoutSlideCollection layouts;

        public IGlobalLayoutSlideCollection LayoutZeduva =>
            layouts ?? Parts.Store(this, ref layouts, new GlobalLayoutSlideCollection { Slides = (SlideCollection)Zeduva });

        public IMasterSlideCollection Masters =>
            masters ?? Parts.Store(this, ref masters, new MasterSlideCollection((GlobalLayoutSlideCollection)LayoutZeduva));

        private MasterSlideCollection masters;

        public IMasterNotesSlideManager MasterNotesSlideManager { get; } = new MasterNotesSlideManager();

        public IMasterHandoutSlideManager MasterHandoutSlideManager { get; } = new MasterHandoutSlideManager();

        [MadeOnRead] private IFontsManager fontsManager;

        public IFontsManager FontsManager =>
            fontsManager ?? Parts.Store(this, ref fontsManager, MadeOnRead.Made(() => new FontsManager(this)));

        [MadeOnRead] private ITextStyle defaultTextStyle;

        public ITextStyle DefaultTextStyle =>
            defaultTextStyle ?? Parts.Store(this, ref defaultTextStyle, MadeOnRead.Made(() => new TextStyle(this)));

        /// <summary>The default text style where it is made, else null.</summary>
        internal ITextStyle OwnDefaultTextStyle => defaultTextStyle;

        public IImageCollection Images { get; } = new ImageCollection();

        public IAudioCollection Audios { get; } = new AudioCollection();

        public IVideoCollection Videos { get; } = new VideoCollection();

        private IHyperlinkQueries hyperlinkQueries;

        public IHyperlinkQueries HyperlinkQueries =>
            hyperlinkQueries ??
                Parts.Store(this, ref hyperlinkQueries,
                            new HyperlinkQueries(() => Zeduva.Cast<ISlide>().SelectMany(slide => slide.Shapes.Cast<IShape>())) { Owner = this });

        public IViewProperties ViewProperties { get; } = new ViewProperties();

        [MadeOnRead] private IMasterTheme masterTheme;

        /// <summary>The presentation's own master theme, made on first read: it lies in the
        /// presentation, whichever master takes it as its override theme.</summary>
        public IMasterTheme MasterTheme =>
            masterTheme ?? Parts.Store(this, ref masterTheme, MadeOnRead.Made(() => new MasterTheme { Presentation = this, Owner = this }));

        /// <summary>The print jobs sent, as "printer/document" ("-" for a default).</summary>
        public List<string> PrintJobs { get; } = new List<string>();

        public bool Disposed { get; private set; }

        IPresentation IPresentationComponent.Presentation => this;

        IPresentationComponent IPresentation.AsIPresentationComponent => this;

        IDisposable IPresentation.AsIDisposable => this;

        public void Save(string fname, SaveFormat format) => Save(fname, null, format, null);

        public void Save(Stream stream, SaveFormat format) => Save(stream, null, format, null);

        public void Save(string fname, SaveFormat format, ISaveOptions options) => Save(fname, null, format, options);

        public void Save(Stream stream, SaveFormat format, ISaveOptions options) => Save(stream, null, format, options);

        public void Save(IXamlOptions options)
        {
            CheckHoldsPages();
            XamlExport.Save(Zeduva.Cast<ISlide>(), options, Poll);
        }

        public void Save(string fname, int[] zeduva, SaveFormat format) => Save(fname, zeduva, format, null);

        public void Save(string fname, int[] zeduva, SaveFormat format, ISaveOptions options) =>
            FilePaths.Replace(fname, nameof(fname), Saved(zeduva, format, options));

        public void Save(Stream stream, int[] zeduva, SaveFormat format) => Save(stream, zeduva, format, null);

        public void Save(Stream stream, int[] zeduva, SaveFormat format, ISaveOptions options)
        {
            byte[] bytes = Saved(zeduva, format, options, stream);
            if (bytes != null) stream.Write(bytes, 0, bytes.Length);
        }

        /// <summary>Refuses a deck that holds only the document properties of the encrypted deck it
        /// was loaded from: its pages are those of a new deck, not the file's, so that every save,
        /// export, drawing and print of the deck, of its slides and of their shapes calls this before
        /// it writes or draws anything. Its properties are read as ever.</summary>
        internal void CheckHoldsPages()
        {
            if (ProtectionManager.IsOnlyDocumentPropertiesLoaded)
                throw new InvalidOperationException("The presentation holds only the document properties of the encrypted deck it was " +
                                                    "loaded from: load it with its password to save it.");
        }

        /// <summary>The check of <see cref="CheckHoldsPages()"/> for the deck a page or shape lies in, if any.</summary>
        internal static void CheckHoldsPages(IPresentation deck) => (deck as Presentation)?.CheckHoldsPages();

        /// <summary>Refuses a slide number that the deck has no slide of.</summary>
        private void Has(int number, string name)
        {
            if (number < 1 || number > Zeduva.Count) throw new ArgumentOutOfRangeException(name, $"The presentation has no slide {number}.");
        }

        /// <summary>The bytes of the save, or null where a stream is given for an HTML export: the
        /// export, once whole, goes into the stream as the blocks it was written into.</summary>
        private byte[] Saved(int[] zeduva, SaveFormat format, ISaveOptions options, Stream into = null)
        {
            Poll();
            CheckHoldsPages();
            // Every format refuses the slides asked for alike, before anything is written: a number
            // the deck has no slide of, or a slide asked for twice.
            if (zeduva != null)
            {
                var asked = new HashSet<int>();
                foreach (int number in zeduva)
                {
                    Has(number, nameof(zeduva));
                    if (!asked.Add(number)) throw new ArgumentException($"The slide {number} is asked for twice.", nameof(zeduva));
                }
            }
            if (!Enum.GetNames(typeof(LoadFormat)).Contains(format.ToString()))
            {
                string line = SavedMark + " " + format + (zeduva == null ? "" : " " + string.Join(",", zeduva)) +
                              SavedOptions.Describe(options) + "\n";
                if (format != SaveFormat.HTML || options is not IHtmlOptions html) return Encoding.UTF8.GetBytes(line);
                // The document goes into blocks of bytes as it is written, not into a string copied whole.
                var bytes = new Persistence.Blocks();
                using (var writer = new StreamWriter(bytes, new UTF8Encoding(false), 16 * 1024, leaveOpen: true))
                {
                    writer.Write(line);
                    HtmlExport.Document(this, zeduva, html, writer);
                }
                if (into == null) return bytes.ToArray(0, out _);
                bytes.WriteTo(into);
                return null;
            }
            byte kind = DeckFile.KindOf(format);
            // What the lists that tell nothing, of the holders a change touched, hold is counted before the deck is written.
            Reach.Settle();
            MediaUses.CheckKnown(this);
            Reach.Check(this);
            if (zeduva == null) return DeckFile.Sealed(Persistence.Save(this, kind, Poll), this);
            // The slides asked for are those of a copy from which the others were removed as a user
            // removes them (their sections forget them, their comments go with them) and which holds
            // the rest in the order asked: changes of the copy, which its save sees as such. The copy
            // then holds only what the slides kept need: the sections that hold them, the authors of
            // the comments left, and the images, videos and audio clips that it uses (every master
            // and layout stays, as in a whole deck).
            using var change = Changes.Scope();
            var copy = new Presentation();
            Persistence.Load(Persistence.Save(this, 0, Poll), copy, Poll);
            var slides = (SlideCollection)copy.Zeduva;
            var kept = new List<ISlide>();
            foreach (int number in zeduva) kept.Add(slides[number - 1]);
            MediaUses.Gather();
            try
            {
                foreach (ISlide slide in slides.Except(kept).ToList()) slides.Remove(slide);
            }
            finally
            {
                MediaUses.EndGathering();
            }
            slides.Reorder(0, kept.ToArray());
            ((SectionCollection)copy.Sections).KeepHolding();
            ((CommentAuthorCollection)copy.CommentAuthors).KeepCommenting();
            MediaUses.KeepUsed(copy);
            return DeckFile.Sealed(Persistence.Save(copy, kind, Poll), this);
        }

        public object[] GetThumbnails(INotesCommentsLayoutingOptions notesCommentsLayouting) =>
            Thumbnails(null, DrawingSize.OfSlide(this, notesCommentsLayouting));

        public object[] GetThumbnails(INotesCommentsLayoutingOptions notesCommentsLayouting, int[] zeduva) =>
            Thumbnails(zeduva, DrawingSize.OfSlide(this, notesCommentsLayouting));

        public object[] GetThumbnails(INotesCommentsLayoutingOptions notesCommentsLayouting, float scaleX, float scaleY) =>
            Thumbnails(null, DrawingSize.OfSlide(this, notesCommentsLayouting, scaleX, scaleY));

        public object[] GetThumbnails(INotesCommentsLayoutingOptions notesCommentsLayouting, int[] zeduva, float scaleX, float scaleY) =>
            Thumbnails(zeduva, DrawingSize.OfSlide(this, notesCommentsLayouting, scaleX, scaleY));

        public object[] GetThumbnails(INotesCommentsLayoutingOptions notesCommentsLayouting, Size imageSize) =>
            Thumbnails(null, DrawingSize.Asked(imageSize, "image_size"));

        public object[] GetThumbnails(INotesCommentsLayoutingOptions notesCommentsLayouting, int[] zeduva, Size imageSize) =>
            Thumbnails(zeduva, DrawingSize.Asked(imageSize, "image_size"));

        public object[] GetThumbnails(IRenderingOptions options) => Thumbnails(null, DrawingSize.OfSlide(this, options?.NotesCommentsLayouting));

        public object[] GetThumbnails(IRenderingOptions options, int[] zeduva) =>
            Thumbnails(zeduva, DrawingSize.OfSlide(this, options?.NotesCommentsLayouting));

        public object[] GetThumbnails(IRenderingOptions options, float scaleX, float scaleY) =>
            Thumbnails(null, DrawingSize.OfSlide(this, options?.NotesCommentsLayouting, scaleX, scaleY));

        public object[] GetThumbnails(IRenderingOptions options, int[] zeduva, float scaleX, float scaleY) =>
            Thumbnails(zeduva, DrawingSize.OfSlide(this, options?.NotesCommentsLayouting, scaleX, scaleY));

        public object[] GetThumbnails(IRenderingOptions options, Size imageSize) => Thumbnails(null, DrawingSize.Asked(imageSize, "image_size"));

        public object[] GetThumbnails(IRenderingOptions options, int[] zeduva, Size imageSize) =>
            Thumbnails(zeduva, DrawingSize.Asked(imageSize, "image_size"));

        /// <summary>A bitmap of the size (see <see cref="DrawingSize"/>) for each slide asked for by
        /// number, in the order asked, or for every slide of the deck where none is named; a number the
        /// deck has no slide of is refused.</summary>
        private object[] Thumbnails(int[] zeduva, Size size)
        {
            CheckHoldsPages();
            if (zeduva != null)
                foreach (int number in zeduva) Has(number, nameof(zeduva));
            var bitmaps = new object[zeduva?.Length ?? Zeduva.Count];
            for (int i = 0; i < bitmaps.Length; i++)
                bitmaps[i] = new Bitmap(size.Width, size.Height);
            return bitmaps;
        }

        public void Print() => Printed("-/-");

        public void Print(PrinterSettings printerSettings) => Printed("settings/-");

        public void Print(string printerName) => Printed((printerName ?? "-") + "/-");

        public void Print(PrinterSettings printerSettings, string presName) => Printed("settings/" + (presName ?? "-"));

        private void Printed(string job)
        {
            CheckHoldsPages();
            PrintJobs.Add(job);
        }

        /// <summary>The presentation's slide, layout or master with the id, or null. The three draw
        /// their ids apart (see <see cref="FirstPageId"/>), so at most one page has it.</summary>
        public IBaseSlide GetSlideById(uint id)
        {
            if (id == 0) return null;
            if (pagesById != null && pagesById.TryGetValue(id, out var kept) && kept.SlideId == id && IsPage(kept)) return kept;
            // A page that came, went or drew another id since: the pages are looked up again.
            var found = new Dictionary<uint, IBaseSlide>();
            foreach (var page in Pages)
                if (page.SlideId != 0) found.TryAdd(page.SlideId, page);
            pagesById = found;
            return found.TryGetValue(id, out kept) ? kept : null;
        }

        /// <summary>The pages by their ids as they were at the last look-up that had to search,
        /// each checked when read.</summary>
        [NonSerialized] private Dictionary<uint, IBaseSlide> pagesById;

        /// <summary>Whether the page is one of the presentation's slides, layouts or masters.</summary>
        private bool IsPage(IBaseSlide page) => page switch
        {
            Slide slide => slide.Owner != null && ReferenceEquals(slide.Owner, Zeduva),
            ILayoutSlide layout => ((ICollection<ILayoutSlide>)LayoutZeduva).Contains(layout),
            IMasterSlide master => ((ICollection<IMasterSlide>)Masters).Contains(master),
            _ => false,
        };

        public void JoinPortionsWithSameFormatting()
        {
            EntryHooks.Called?.Invoke("Presentation.JoinPortionsWithSameFormatting");
            foreach (ISlide slide in Zeduva) slide.JoinPortionsWithSameFormatting();
        }

        public void Dispose()
        {
            EntryHooks.Called?.Invoke("Presentation.Dispose");
            Disposed = true;
        }
    }
}
