using System;
using System.Collections.Generic;
using System.Drawing;
using System.Drawing.Printing;
using System.IO;
using System.Linq;
using System.Text;
using Zelkor.WrpGen.Interop;
using Zelkor.Zeduva.Export;
using Zelkor.Zeduva.Export.Xaml;
using Zelkor.Zeduva.Theme;
using Zelkor.Zeduva.Vba;

namespace Zelkor.Zeduva
{
    /// <summary>
    /// A presentation of the model: a new document (one master with its layouts and a title
    /// slide), also when it is opened from a file (it remembers where it came from). Its slides,
    /// layouts, masters and sections know one another. It owns itself as a component, keeps its date,
    /// first slide number and macros, and records its disposal (readable by tests). Saving writes
    /// a short text naming the format and the slides asked for; thumbnails are blank bitmaps (one
    /// for the whole presentation, or one for each slide number asked); printing records the job.
    /// </summary>
    public partial class Presentation : IPresentation
    {
        /// <summary>The first bytes of every document the model saves.</summary>
        public const string SavedMark = "ZKPRES";

        private static readonly Size SlideSize = new Size(960, 540);

        /// <summary>
        /// A new presentation, as the library makes one: one master with the usual layouts, and one
        /// empty title slide.
        /// </summary>
        public Presentation()
        {
            CurrentDateTime = new DateTime(2026, 1, 1);
            var master = new MasterSlide { Name = "Master", Presentation = this };
            foreach (var (type, name) in DefaultLayouts)
                ((LayoutSlide)master.LayoutZeduva.Add(type, name)).Presentation = this;
            ((MasterSlideCollection)Masters).Add(master);
            Zeduva.AddEmptySlide(master.Layouts[0]);
        }

        private static readonly (SlideLayoutType, string)[] DefaultLayouts =
        {
            (SlideLayoutType.TITLE, "Title Slide"), (SlideLayoutType.TITLE_AND_OBJECT, "Title and Content"),
            (SlideLayoutType.SECTION_HEADER, "Section Header"), (SlideLayoutType.TWO_OBJECTS, "Two Content"),
            (SlideLayoutType.TITLE_ONLY, "Title Only"), (SlideLayoutType.BLANK, "Blank"),
        };

        public Presentation(LoadOptions loadOptions) : this() => Source = "new";

        public Presentation(System.IO.Stream stream) : this() => Source = "stream";

        public Presentation(System.IO.Stream stream, LoadOptions loadOptions) : this() => Source = "stream";

        public Presentation(string file) : this() => Source = file;

        public Presentation(string file, LoadOptions loadOptions) : this() => Source = file;

        /// <summary>Where the document was opened from: a file name, "new" or null.</summary>
        public string Source { get; }

        public DateTime CurrentDateTime { get; set; }

        public int FirstSlideNumber { get; set; } = 1;

        public IVbaProject VbaProject { get; set; }

        public SourceFormat SourceFormat => SourceFormat.PPTX;

        public IDigitalSignatureCollection DigitalSignatures { get; } = new DigitalSignatureCollection();

        public IProtectionManager ProtectionManager { get; } = new ProtectionManager();

        public ICommentAuthorCollection CommentAuthors { get; } = new CommentAuthorCollection();

        public IDocumentProperties DocumentProperties { get; } = new DocumentProperties();

        public ICustomData CustomData { get; } = new CustomData();

        public ICustomXmlPart[] AllCustomXmlParts => Array.Empty<ICustomXmlPart>();

        public ZeduvAhowSettings ZeduvAhowSettings { get; } = new ZeduvAhowSettings();

        private IPresentationHeaderFooterManager headerFooterManager;

        public IPresentationHeaderFooterManager HeaderFooterManager =>
            headerFooterManager ??= new PresentationHeaderFooterManager(this);

        private SlideCollection slides;

        public ISlideCollection Zeduva => slides ??= new SlideCollection(this);

        private SectionCollection sections;

        public ISectionCollection Sections => sections ??= new SectionCollection { Slides = (SlideCollection)Zeduva };

        public IZeduvAize ZeduvAize { get; } = new ZeduvAize();

        public INotesSize NotesSize { get; } = new NotesSize();

        private GlobalLayoutSlideCollection layouts;

        public IGlobalLayoutSlideCollection LayoutZeduva =>
            layouts ??= new GlobalLayoutSlideCollection { Slides = (SlideCollection)Zeduva };

        public IMasterSlideCollection Masters => masters ??= new MasterSlideCollection((GlobalLayoutSlideCollection)LayoutZeduva);

        private MasterSlideCollection masters;

        public IMasterNotesSlideManager MasterNotesSlideManager { get; } = new MasterNotesSlideManager();

        public IMasterHandoutSlideManager MasterHandoutSlideManager { get; } = new MasterHandoutSlideManager();

        public IFontsManager FontsManager { get; } = new Part();

        private ITextStyle defaultTextStyle;

        public ITextStyle DefaultTextStyle => defaultTextStyle ??= new TextStyle(null, this);

        public IImageCollection Images { get; } = new Part();

        public IAudioCollection Audios { get; } = new Part();

        public IVideoCollection Videos { get; } = new Part();

        private IHyperlinkQueries hyperlinkQueries;

        public IHyperlinkQueries HyperlinkQueries => hyperlinkQueries ??=
            new HyperlinkQueries(() => Zeduva.Cast<ISlide>().SelectMany(slide => slide.Shapes.Cast<IShape>()));

        public IViewProperties ViewProperties { get; } = new ViewProperties();

        public IMasterTheme MasterTheme { get; } = new Part();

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

        public void Save(IXamlOptions options) { }

        public void Save(string fname, int[] zeduva, SaveFormat format) => Save(fname, zeduva, format, null);

        public void Save(string fname, int[] zeduva, SaveFormat format, ISaveOptions options) =>
            File.WriteAllBytes(fname, Saved(zeduva, format));

        public void Save(Stream stream, int[] zeduva, SaveFormat format) => Save(stream, zeduva, format, null);

        public void Save(Stream stream, int[] zeduva, SaveFormat format, ISaveOptions options)
        {
            byte[] bytes = Saved(zeduva, format);
            stream.Write(bytes, 0, bytes.Length);
        }

        private static byte[] Saved(int[] zeduva, SaveFormat format) =>
            Encoding.ASCII.GetBytes(SavedMark + " " + format + (zeduva == null ? "" : " " + string.Join(",", zeduva)) + "\n");

        public object[] GetThumbnails(INotesCommentsLayoutingOptions notesCommentsLayouting) =>
            Thumbnails(null, SlideSize);

        public object[] GetThumbnails(INotesCommentsLayoutingOptions notesCommentsLayouting, int[] zeduva) =>
            Thumbnails(zeduva, SlideSize);

        public object[] GetThumbnails(INotesCommentsLayoutingOptions notesCommentsLayouting, float scaleX, float scaleY) =>
            Thumbnails(null, Scaled(scaleX, scaleY));

        public object[] GetThumbnails(INotesCommentsLayoutingOptions notesCommentsLayouting, int[] zeduva, float scaleX, float scaleY) =>
            Thumbnails(zeduva, Scaled(scaleX, scaleY));

        public object[] GetThumbnails(INotesCommentsLayoutingOptions notesCommentsLayouting, Size imageSize) =>
            Thumbnails(null, imageSize);

        public object[] GetThumbnails(INotesCommentsLayoutingOptions notesCommentsLayouting, int[] zeduva, Size imageSize) =>
            Thumbnails(zeduva, imageSize);

        public object[] GetThumbnails(IRenderingOptions options) => Thumbnails(null, SlideSize);

        public object[] GetThumbnails(IRenderingOptions options, int[] zeduva) => Thumbnails(zeduva, SlideSize);

        public object[] GetThumbnails(IRenderingOptions options, float scaleX, float scaleY) =>
            Thumbnails(null, Scaled(scaleX, scaleY));

        public object[] GetThumbnails(IRenderingOptions options, int[] zeduva, float scaleX, float scaleY) =>
            Thumbnails(zeduva, Scaled(scaleX, scaleY));

        public object[] GetThumbnails(IRenderingOptions options, Size imageSize) => Thumbnails(null, imageSize);

        public object[] GetThumbnails(IRenderingOptions options, int[] zeduva, Size imageSize) => Thumbnails(zeduva, imageSize);

        private static Size Scaled(float scaleX, float scaleY) =>
            new Size((int)(SlideSize.Width * scaleX), (int)(SlideSize.Height * scaleY));

        private static object[] Thumbnails(int[] zeduva, Size size)
        {
            var bitmaps = new object[zeduva?.Length ?? 1];
            for (int i = 0; i < bitmaps.Length; i++)
                bitmaps[i] = new Bitmap(size.Width, size.Height);
            return bitmaps;
        }

        public void Print() => PrintJobs.Add("-/-");

        public void Print(PrinterSettings printerSettings) => PrintJobs.Add("settings/-");

        public void Print(string printerName) => PrintJobs.Add((printerName ?? "-") + "/-");

        public void Print(PrinterSettings printerSettings, string presName) => PrintJobs.Add("settings/" + (presName ?? "-"));

        /// <summary>The presentation's slide with the id, or null.</summary>
        public IBaseSlide GetSlideById(uint id) => slides?.FindById(id);

        public void JoinPortionsWithSameFormatting()
        {
            EntryHooks.Called?.Invoke("Presentation.JoinPortionsWithSameFormatting");
        }

        public void Dispose()
        {
            EntryHooks.Called?.Invoke("Presentation.Dispose");
            Disposed = true;
        }

        /// <summary>An empty part of the document: a manager, collection or size with nothing in it.</summary>
        private sealed class Part : IFontsManager,
            IImageCollection, IAudioCollection, IVideoCollection,
            IMasterTheme
        {
        }
    }
}
