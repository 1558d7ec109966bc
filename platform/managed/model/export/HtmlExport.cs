using System;
using System.Collections.Generic;
using System.Drawing;
using System.IO;
using System.Linq;
using System.Text;
using Zelkor.Zeduva.Util;

namespace Zelkor.Zeduva.Export
{
    /// <summary>HTML options made with or without the controller that decides how linked objects
    /// are embedded; the options keep it for the save that writes them.</summary>
    public partial class HtmlOptions
    {
        public HtmlOptions() { }

        public HtmlOptions(ILinkEmbedController linkEmbedController) => LinkEmbedController = linkEmbedController;

        public ILinkEmbedController LinkEmbedController { get; }

        /// <summary>The managed class of that controller, which a save writes among the settings.</summary>
        public string LinkEmbedding => LinkEmbedController?.GetType().Name;
    }

    /// <summary>
    /// A formatter of HTML output, as the three factory methods make it: the document formatter
    /// and the slide show formatter write their style sheet and, when asked, each slide's title;
    /// a custom formatter leaves the start and end of the document, the slides and the shapes to
    /// its controller. Its kind, style sheet, title flag and controller are what a save writes of
    /// it among the options' settings.
    /// </summary>
    public partial class HtmlFormatter
    {
        public string Kind { get; private set; }

        public string Css { get; private set; }

        public bool ShowSlideTitle { get; private set; }

        public IHtmlFormattingController Controller { get; private set => Parts.Store(this, ref field, value); }

        public static HtmlFormatter CreateDocumentFormatter(string css, bool showSlideTitle) =>
            new HtmlFormatter { Kind = "Document", Css = css, ShowSlideTitle = showSlideTitle };

        public static HtmlFormatter CreateZeduvAhowFormatter(string css, bool showSlideTitle) =>
            new HtmlFormatter { Kind = "SlideShow", Css = css, ShowSlideTitle = showSlideTitle };

        public static HtmlFormatter CreateCustomFormatter(IHtmlFormattingController formattingController) =>
            new HtmlFormatter { Kind = "Custom", Controller = formattingController };
    }

    /// <summary>
    /// The generator that HTML output is written into: HTML goes in as it is, text and attribute
    /// values through <see cref="XmlText"/> (quotes, apostrophes, Latin-1 letters and characters
    /// beyond the basic plane as references, as HTML output always had them). A part of a
    /// character array outside the array is refused. The slide facts are those of the slide being
    /// written: its 0-based index and those of its neighbours (-1 where there is none), and the
    /// slide image size in pixels. The generator of an export moves what it holds into the
    /// export's writer whenever it holds a few pages of it (see <see cref="WritesInto"/>).
    /// </summary>
    public partial class HtmlGenerator : IHtmlGenerator, IApart
    {
        /// <summary>How many characters the generator of an export holds before it moves them into
        /// the export's writer.</summary>
        private const int Held = 16 * 1024;

        private readonly StringBuilder html = new StringBuilder();
        [NonSerialized] private TextWriter into;

        public HtmlGenerator() : this(new SizeF(0, 0), -1, -1, -1) { }

        public HtmlGenerator(SizeF slideImageSize, int previous, int slide, int next)
        {
            SlideImageSize = slideImageSize;
            PreviousSlideIndex = previous;
            SlideIndex = slide;
            NextSlideIndex = next;
        }

        /// <summary>What has been added so far (by a generator that writes into an export's writer,
        /// since it last moved what it held into it).</summary>
        public string Html => html.ToString();

        /// <summary>From now on, what is added goes into the writer (from time to time, and the
        /// rest by <see cref="WriteRest"/>).</summary>
        internal void WritesInto(TextWriter writer) => into = writer;

        /// <summary>Moves what the generator holds into the writer it writes into.</summary>
        internal void WriteRest()
        {
            into?.Write(html);
            html.Clear();
        }

        private void Added()
        {
            if (into != null && html.Length >= Held) WriteRest();
        }

        public void AddHtml(string html)
        {
            this.html.Append(html);
            Added();
        }

        public void AddHtml(char[] html) => AddHtml(Part(html, 0, html?.Length ?? 0));

        public void AddHtml(char[] html, int startIndex, int length) => AddHtml(Part(html, startIndex, length));

        public void AddText(string text)
        {
            html.AppendText(text, XmlMarks.Html);
            Added();
        }

        public void AddText(char[] text) => AddText(Part(text, 0, text?.Length ?? 0));

        public void AddText(char[] text, int startIndex, int length) => AddText(Part(text, startIndex, length));

        public void AddAttributeValue(string value)
        {
            html.AppendAttribute(value, XmlMarks.Html);
            Added();
        }

        public void AddAttributeValue(char[] value) => AddAttributeValue(Part(value, 0, value?.Length ?? 0));

        public void AddAttributeValue(char[] value, int startIndex, int length) => AddAttributeValue(Part(value, startIndex, length));

        public SizeF SlideImageSize { get; internal set; }

        public SvgCoordinateUnit SlideImageSizeUnit => SvgCoordinateUnit.PIXEL;

        public string SlideImageSizeUnitCode => "px";

        public int PreviousSlideIndex { get; internal set; }

        public int SlideIndex { get; internal set; }

        public int NextSlideIndex { get; internal set; }

        private static string Part(char[] units, int startIndex, int length)
        {
            if (units == null)
            {
                if (startIndex != 0 || length != 0) throw new ArgumentNullException(nameof(units));
                return null;
            }
            if (startIndex < 0 || length < 0 || startIndex > units.Length - length)
                throw new ArgumentOutOfRangeException(nameof(length), $"{startIndex} and {length} do not lie within the {units.Length} characters.");
            return new string(units, startIndex, length);
        }
    }

    /// <summary>
    /// HTML output of a presentation saved with HTML options: the slides asked for (all, by
    /// default), hidden slides only when the options show them, each with its shapes' text and, where
    /// the options' notes and comments layout asks, its notes below and its comments at the right or
    /// below, written through one generator by the options' formatter (the document formatter
    /// without a style sheet when they have none). A shape's part holds its text, a paragraph
    /// element per paragraph, and then the parts of the shapes that lie in it (a group's, at any
    /// depth).
    /// The generator's slide facts follow the slide being written; its slide image is the deck's
    /// slide drawn whole at scale 1 (see <see cref="DrawingSize"/>), refused as that drawing is.
    /// The document, and a line feed after it, go into the writer given as they are written.
    /// </summary>
    public static class HtmlExport
    {
        internal static void Document(IPresentation presentation, int[] numbers, IHtmlOptions options, TextWriter into)
        {
            var all = presentation.Zeduva.Cast<ISlide>().ToList();
            var slides = new List<ISlide>();
            foreach (int number in numbers ?? Enumerable.Range(1, all.Count).ToArray())
            {
                if (number < 1 || number > all.Count)
                    throw new ArgumentOutOfRangeException(nameof(numbers), $"The presentation has no slide {number}.");
                if (options.ShowHiddenZeduva || !all[number - 1].Hidden) slides.Add(all[number - 1]);
            }
            var formatter = options.HtmlFormatter as HtmlFormatter ?? HtmlFormatter.CreateDocumentFormatter(null, false);
            var controller = formatter.Controller;
            // The slide image is the slide drawn whole at scale 1, and truncated notes are held to
            // the room that a drawing of the slide with them gives them.
            var generator = new HtmlGenerator(DrawingSize.OfSlide(presentation, null), -1, -1, -1);
            generator.WritesInto(into);
            int notesRoom = options.NotesCommentsLayouting?.NotesPosition == NotesPositions.BOTTOM_TRUNCATED
                ? DrawingSize.NotesRoom(presentation, NotesPositions.BOTTOM_TRUNCATED) : 0;
            if (formatter.Kind == "Custom")
            {
                controller?.WriteDocumentStart(generator, presentation);
            }
            else
            {
                generator.AddHtml("<!DOCTYPE html><html><head>");
                if (!string.IsNullOrEmpty(formatter.Css)) generator.AddHtml(StyleElement(formatter.Css));
                generator.AddHtml(formatter.Kind == "SlideShow" ? "</head><body class=\"slideshow\">" : "</head><body>");
            }
            for (int i = 0; i < slides.Count; i++)
            {
                (presentation as Presentation)?.Poll();
                ISlide slide = slides[i];
                generator.PreviousSlideIndex = i - 1;
                generator.SlideIndex = i;
                generator.NextSlideIndex = i + 1 < slides.Count ? i + 1 : -1;
                if (formatter.Kind == "Custom")
                {
                    controller?.WriteZeduvAtart(generator, slide);
                }
                else
                {
                    generator.AddHtml(formatter.Kind == "SlideShow" ? "<section class=\"slide\" data-index=\"" : "<div class=\"slide\" id=\"");
                    generator.AddAttributeValue(formatter.Kind == "SlideShow" ? i.ToString() : "slide" + slide.SlideNumber);
                    generator.AddHtml("\">");
                    if (formatter.ShowSlideTitle)
                    {
                        generator.AddHtml("<h1>");
                        generator.AddText(string.IsNullOrEmpty(slide.Name) ? "Slide " + slide.SlideNumber : slide.Name);
                        generator.AddHtml("</h1>");
                    }
                }
                INotesCommentsLayoutingOptions layout = options.NotesCommentsLayouting;
                if (layout?.CommentsPosition == CommentsPositions.RIGHT) WriteComments(generator, slide, layout);
                foreach (var (shape, leaving) in Tree.Walk(slide.Shapes.Cast<IShape>(), TextFrames.Under))
                {
                    if (leaving)
                    {
                        if (formatter.Kind == "Custom") controller?.WriteShapeEnd(generator, shape);
                        else generator.AddHtml("</div>");
                        continue;
                    }
                    if (formatter.Kind == "Custom") controller?.WriteShapeStart(generator, shape);
                    else generator.AddHtml("<div class=\"shape\">");
                    WriteText(generator, shape);
                }
                if (layout != null && layout.NotesPosition != NotesPositions.NONE) WriteNotes(generator, slide, layout, notesRoom);
                if (layout?.CommentsPosition == CommentsPositions.BOTTOM) WriteComments(generator, slide, layout);
                if (formatter.Kind == "Custom") controller?.WriteSlideEnd(generator, slide);
                else generator.AddHtml(formatter.Kind == "SlideShow" ? "</section>" : "</div>");
            }
            if (formatter.Kind == "Custom") controller?.WriteDocumentEnd(generator, presentation);
            else generator.AddHtml("</body></html>");
            generator.AddHtml("\n");
            generator.WriteRest();
        }

        /// <summary>
        /// The style element of a formatter's sheet, which parses as XML and which an HTML reader
        /// takes as the same sheet: what XML cannot hold is left out (see <see cref="XmlText.Legal"/>);
        /// a sheet that then holds a "&lt;", a "&amp;" or a "]]&gt;" lies in a CDATA section whose
        /// marks stand in CSS comments, with the "&gt;" of a "]]&gt;" and the "/" of a "&lt;/" as
        /// CSS escapes, so that neither ends the section or the element; another is written as it is.
        /// </summary>
        private static string StyleElement(string css)
        {
            string sheet = XmlText.Legal(css);
            if (sheet.IndexOfAny(Markup) < 0 && !sheet.Contains("]]>", StringComparison.Ordinal))
                return "<style>" + sheet + "</style>";
            var element = new StringBuilder("<style>/*<![CDATA[*/", sheet.Length + 40);
            for (int i = 0; i < sheet.Length; i++)
            {
                char c = sheet[i];
                if (c == '>' && i >= 2 && sheet[i - 1] == ']' && sheet[i - 2] == ']') element.Append("\\3e ");
                else if (c == '/' && i >= 1 && sheet[i - 1] == '<') element.Append("\\/");
                else element.Append(c);
            }
            return element.Append("/*]]>*/</style>").ToString();
        }

        private static readonly char[] Markup = { '<', '&' };

        /// <summary>The slide's notes below its shapes, a paragraph element per paragraph; truncated
        /// notes are held to the room given, what a drawing of the slide gives them (a quarter of
        /// its height, see <see cref="DrawingSize.NotesRoom"/>), and a slide without notes writes none.</summary>
        private static void WriteNotes(HtmlGenerator generator, ISlide slide, INotesCommentsLayoutingOptions layout, int room)
        {
            var frame = slide.NotesSlideManager?.NotesSlide?.NotesTextFrame;
            if (frame == null) return;
            generator.AddHtml(layout.NotesPosition == NotesPositions.BOTTOM_TRUNCATED
                ? $"<div class=\"notes truncated\" style=\"max-height:{room}px;overflow:hidden\">"
                : "<div class=\"notes\">");
            foreach (IParagraph paragraph in frame.Paragraphs)
            {
                generator.AddHtml("<p>");
                generator.AddText(paragraph.Text);
                generator.AddHtml("</p>");
            }
            generator.AddHtml("</div>");
        }

        /// <summary>The slide's comments, each with its author, in an area at the right of the slide
        /// (of the layout's width, before the shapes, so that it floats beside them) or in a strip
        /// below it (of that height), in the layout's colour unless it is transparent; a slide without
        /// comments writes none.</summary>
        private static void WriteComments(HtmlGenerator generator, ISlide slide, INotesCommentsLayoutingOptions layout)
        {
            IComment[] comments = slide.GetSlideComments(null);
            if (comments.Length == 0) return;
            int area = Math.Max(0, layout.CommentsAreaWidth);
            Color color = layout.CommentsAreaColor;
            string background = color.A == 0 ? "" : $";background-color:#{color.R:X2}{color.G:X2}{color.B:X2}";
            generator.AddHtml(layout.CommentsPosition == CommentsPositions.RIGHT
                ? $"<aside class=\"comments right\" style=\"float:right;width:{area}px{background}\">"
                : $"<aside class=\"comments bottom\" style=\"min-height:{area}px{background}\">");
            foreach (IComment comment in comments)
            {
                generator.AddHtml("<p class=\"comment\"><b>");
                generator.AddText(comment.Author?.Name ?? "");
                generator.AddHtml("</b> ");
                generator.AddText(comment.Text);
                generator.AddHtml("</p>");
            }
            generator.AddHtml("</aside>");
        }

        /// <summary>A shape's own text (each text frame of it as <see cref="TextFrames"/> finds them:
        /// a table's cells row by row, ...), a paragraph element per paragraph; nothing for a shape
        /// without a text frame.</summary>
        private static void WriteText(HtmlGenerator generator, IShape shape)
        {
            foreach (ITextFrame frame in TextFrames.Own(shape))
            {
                if (frame == null) continue;
                foreach (IParagraph paragraph in frame.Paragraphs)
                {
                    generator.AddHtml("<p>");
                    generator.AddText(paragraph.Text);
                    generator.AddHtml("</p>");
                }
            }
        }
    }

    /// <summary>
    /// What the options of converting text to HTML make of the HTML of some paragraphs: a meta
    /// element naming the encoding when one is named, and the clipboard's fragment header, whose
    /// offsets count the UTF-8 bytes of the text that follows it, around the whole when asked.
    /// </summary>
    public static class TextToHtml
    {
        public static string Apply(string fragment, ITextToHtmlConversionOptions options)
        {
            if (options == null) return fragment;
            if (!string.IsNullOrEmpty(options.EncodingName))
                fragment = "<meta charset=\"" + XmlText.Attribute(options.EncodingName, XmlMarks.Html) + "\">" + fragment;
            if (!options.AddClipboardFragmentHeader) return fragment;
            const string start = "<html><body><!--StartFragment-->", end = "<!--EndFragment--></body></html>";
            string Header(int a, int b, int c, int d) =>
                $"Version:0.9\r\nStartHTML:{a:D10}\r\nEndHTML:{b:D10}\r\nStartFragment:{c:D10}\r\nEndFragment:{d:D10}\r\n";
            int headerLength = Header(0, 0, 0, 0).Length;
            int startHtml = headerLength;
            int startFragment = startHtml + Encoding.UTF8.GetByteCount(start);
            int endFragment = startFragment + Encoding.UTF8.GetByteCount(fragment);
            int endHtml = endFragment + Encoding.UTF8.GetByteCount(end);
            return Header(startHtml, endHtml, startFragment, endFragment) + start + fragment + end;
        }
    }
}
