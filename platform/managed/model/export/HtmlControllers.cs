using System;
using System.Collections.Generic;
using System.IO;
using System.Linq;
using System.Text;

namespace Zelkor.Zeduva.Export
{
    /// <summary>
    /// The markup the HTML controllers share: the frame of a document, a slide and a shape, written
    /// by a controller that has no other controller to write them, and the @font-face rules of fonts.
    /// </summary>
    internal static class ControllerHtml
    {
        internal static IHtmlGenerator Of(IHtmlGenerator generator) =>
            generator ?? throw new ArgumentNullException(nameof(generator));

        internal static T Given<T>(T value, string name) where T : class =>
            value ?? throw new ArgumentNullException(name);

        internal static void Head(IHtmlGenerator generator) => generator.AddHtml("<!DOCTYPE html><html><head>");

        internal static void Body(IHtmlGenerator generator) => generator.AddHtml("</head><body>");

        internal static void DocumentEnd(IHtmlGenerator generator) => generator.AddHtml("</body></html>");

        internal static void SlideStart(IHtmlGenerator generator, ISlide slide)
        {
            generator.AddHtml("<div class=\"slide\" id=\"");
            generator.AddAttributeValue("slide" + slide.SlideNumber.ToString(System.Globalization.CultureInfo.InvariantCulture));
            generator.AddHtml("\">");
        }

        internal static void ShapeStart(IHtmlGenerator generator) => generator.AddHtml("<div class=\"shape\">");

        internal static void End(IHtmlGenerator generator) => generator.AddHtml("</div>");

        /// <summary>A CSS string of the text, less what XML cannot hold (see <see cref="XmlText"/>); a
        /// "&lt;", a "&amp;" and the "&gt;" of a "]]&gt;" are escaped too, so that no text ends the
        /// style element or breaks it as XML.</summary>
        internal static string CssString(string text)
        {
            var css = new StringBuilder("\"");
            string legal = XmlText.Legal(text);
            for (int i = 0; i < legal.Length; i++)
            {
                char c = legal[i];
                bool cdataEnd = c == '>' && i >= 2 && legal[i - 1] == ']' && legal[i - 2] == ']';
                if (c == '"' || c == '\\') css.Append('\\').Append(c);
                else if (c is '<' or '&' || cdataEnd || c < ' ') css.Append('\\').Append(((int)c).ToString("x")).Append(' ');
                else css.Append(c);
            }
            return css.Append('"').ToString();
        }

        /// <summary>A descriptor value as it is given, when it holds only letters, digits, spaces, hyphens, dots and percent signs.</summary>
        internal static string CssValue(string value, string name)
        {
            if (value.Length == 0 || value.Any(c => !(char.IsLetterOrDigit(c) || c == ' ' || c == '-' || c == '.' || c == '%')))
                throw new ArgumentException($"'{value}' is no font descriptor value.", name);
            return value;
        }

        /// <summary>The fonts the presentation's text uses, each with the face a substitution rule gives it
        /// (else itself), less those whose names are left out (compared without regard to case).</summary>
        internal static IEnumerable<(IFontData Original, IFontData Substituted)> Fonts(IPresentation presentation,
                                                                                      IReadOnlyCollection<string> excluded)
        {
            var fonts = presentation.FontsManager;
            var substitutions = fonts.GetSubstitutions().ToList();
            foreach (var font in fonts.GetFonts())
            {
                if (excluded.Any(n => string.Equals(n, font.FontName, StringComparison.OrdinalIgnoreCase))) continue;
                var substitution = substitutions.FirstOrDefault(s => s.OriginalFontName == font.FontName);
                yield return (font, substitution == null ? font : new FontData(substitution.SubstitutedFontName));
            }
        }

        /// <summary>The bytes of the font file loaded into the process whose family is the face, or null.</summary>
        internal static byte[] LoadedFile(string face)
        {
            foreach (var file in FontsLoader.LoadedFonts)
            {
                string family;
                try { family = FontsManager.FamilyName(file); }
                catch (ArgumentException) { continue; }
                if (string.Equals(family, face, StringComparison.OrdinalIgnoreCase)) return file;
            }
            return null;
        }

        /// <summary>The style element of the fonts named in a format the controller has no data for: each
        /// rule reaches the face installed where the document is read.</summary>
        internal static void LocalFonts(IHtmlGenerator generator, IPresentation presentation, string format)
        {
            var fonts = Fonts(presentation, Array.Empty<string>()).ToList();
            if (fonts.Count == 0) return;
            generator.AddHtml("<style data-font-format=\"");
            generator.AddAttributeValue(format);
            generator.AddHtml("\">");
            foreach (var (original, substituted) in fonts)
                generator.AddHtml("@font-face{font-family:" + CssString(original.FontName) + ";src:local(" +
                                  CssString(substituted.FontName) + ")}");
            generator.AddHtml("</style>");
        }
    }

    /// <summary>
    /// Writes the fonts of HTML output, all but those whose names the list leaves out (compared
    /// without regard to case), as @font-face rules in the document's head: a font whose file was
    /// loaded into the process goes in with that file's data, another is reached by the name of
    /// the face it is substituted by. Around them it writes the document, each slide and each shape.
    /// </summary>
    public partial class EmbedAllFontsHtmlController
    {
        private readonly string[] excluded;

        public EmbedAllFontsHtmlController() : this((string[])null) { }

        public EmbedAllFontsHtmlController(string[] font_name_exclude_list)
        {
            excluded = font_name_exclude_list?.ToArray() ?? Array.Empty<string>();
        }

        /// <summary>The font names left out, as the controller was made with them.</summary>
        public IReadOnlyList<string> ExcludedFontNames => excluded;

        public void WriteDocumentStart(IHtmlGenerator generator, IPresentation presentation)
        {
            ControllerHtml.Given(presentation, nameof(presentation));
            ControllerHtml.Head(ControllerHtml.Of(generator));
            WriteAllFonts(generator, presentation);
            ControllerHtml.Body(generator);
        }

        public void WriteDocumentEnd(IHtmlGenerator generator, IPresentation presentation)
        {
            ControllerHtml.Given(presentation, nameof(presentation));
            ControllerHtml.DocumentEnd(ControllerHtml.Of(generator));
        }

        public void WriteZeduvAtart(IHtmlGenerator generator, ISlide slide) =>
            ControllerHtml.SlideStart(ControllerHtml.Of(generator), ControllerHtml.Given(slide, nameof(slide)));

        public void WriteSlideEnd(IHtmlGenerator generator, ISlide slide)
        {
            ControllerHtml.Given(slide, nameof(slide));
            ControllerHtml.End(ControllerHtml.Of(generator));
        }

        public void WriteShapeStart(IHtmlGenerator generator, IShape shape)
        {
            ControllerHtml.Given(shape, nameof(shape));
            ControllerHtml.ShapeStart(ControllerHtml.Of(generator));
        }

        public void WriteShapeEnd(IHtmlGenerator generator, IShape shape)
        {
            ControllerHtml.Given(shape, nameof(shape));
            ControllerHtml.End(ControllerHtml.Of(generator));
        }

        /// <summary>A style element of the fonts the presentation's text uses, when there is one not left out.</summary>
        public void WriteAllFonts(IHtmlGenerator generator, IPresentation presentation)
        {
            ControllerHtml.Of(generator);
            var fonts = ControllerHtml.Fonts(ControllerHtml.Given(presentation, nameof(presentation)), excluded).ToList();
            if (fonts.Count == 0) return;
            generator.AddHtml("<style>");
            foreach (var (original, substituted) in fonts)
                WriteFont(generator, original, substituted, null, null, ControllerHtml.LoadedFile(substituted.FontName));
            generator.AddHtml("</style>");
        }

        /// <summary>
        /// One @font-face rule for the original font's family: its source is the font data when
        /// there is some (in the format its signature shows), else the substituted face (or the
        /// original one) where the document is read; the style and weight are written when given.
        /// </summary>
        public void WriteFont(IHtmlGenerator generator, IFontData original_font, IFontData substituted_font, string font_style,
                              string font_weight, byte[] font_data)
        {
            ControllerHtml.Of(generator);
            string family = ControllerHtml.Given(original_font, nameof(original_font)).FontName;
            string style = font_style == null ? null : ControllerHtml.CssValue(font_style, nameof(font_style));
            string weight = font_weight == null ? null : ControllerHtml.CssValue(font_weight, nameof(font_weight));
            var rule = new StringBuilder("@font-face{font-family:").Append(ControllerHtml.CssString(family)).Append(";src:");
            if (font_data != null)
            {
                string signature = font_data.Length >= 4 ? Encoding.ASCII.GetString(font_data, 0, 4) : "";
                var (media, format) = signature switch
                {
                    "wOFF" => ("font/woff", "woff"),
                    "wOF2" => ("font/woff2", "woff2"),
                    "OTTO" => ("font/otf", "opentype"),
                    _ => ("font/ttf", "truetype"),
                };
                rule.Append("url(data:").Append(media).Append(";base64,").Append(Convert.ToBase64String(font_data))
                    .Append(") format(\"").Append(format).Append("\")");
            }
            else
            {
                rule.Append("local(").Append(ControllerHtml.CssString((substituted_font ?? original_font).FontName)).Append(')');
            }
            if (style != null) rule.Append(";font-style:").Append(style);
            if (weight != null) rule.Append(";font-weight:").Append(weight);
            generator.AddHtml(rule.Append('}').ToString());
        }
    }

    /// <summary>
    /// Writes the fonts of HTML output in one format, around the controller it was made with, if
    /// any: after the start of the document (its own head, without a controller) a style element
    /// marked with the format, with a @font-face rule for each font the text uses (it has no font
    /// file to convert, so each rule reaches the face, or the face it is substituted by, by name).
    /// The other writes go to that controller, or, without one, write the document's frame.
    /// </summary>
    public abstract partial class FontFormatHtmlController
    {
        private readonly string format;

        /// <param name="format">The format's name in CSS, which marks the style element.</param>
        protected FontFormatHtmlController(string format, IHtmlFormattingController controller)
        {
            this.format = format;
            Inner = controller;
        }

        /// <summary>The controller whose writing this one surrounds.</summary>
        public IHtmlFormattingController Inner { get; }

        public void WriteDocumentStart(IHtmlGenerator generator, IPresentation presentation) =>
            InnerWrites.DocumentStart(Inner, generator, presentation, format);

        public void WriteDocumentEnd(IHtmlGenerator generator, IPresentation presentation) =>
            InnerWrites.DocumentEnd(Inner, generator, presentation);

        public void WriteZeduvAtart(IHtmlGenerator generator, ISlide slide) => InnerWrites.SlideStart(Inner, generator, slide);

        public void WriteSlideEnd(IHtmlGenerator generator, ISlide slide) => InnerWrites.SlideEnd(Inner, generator, slide);

        public void WriteShapeStart(IHtmlGenerator generator, IShape shape) => InnerWrites.ShapeStart(Inner, generator, shape);

        public void WriteShapeEnd(IHtmlGenerator generator, IShape shape) => InnerWrites.ShapeEnd(Inner, generator, shape);
    }

    /// <summary>Writes the fonts of HTML output in the EOT format.</summary>
    public partial class EmbeddedEotFontsHtmlController : FontFormatHtmlController
    {
        public EmbeddedEotFontsHtmlController() : this(null) { }

        public EmbeddedEotFontsHtmlController(IHtmlFormattingController controller) : base("embedded-opentype", controller) { }
    }

    /// <summary>Writes the fonts of HTML output in the WOFF format.</summary>
    public partial class EmbeddedWoffFontsHtmlController : FontFormatHtmlController
    {
        public EmbeddedWoffFontsHtmlController() : this(null) { }

        public EmbeddedWoffFontsHtmlController(IHtmlFormattingController controller) : base("woff", controller) { }
    }

    /// <summary>
    /// The writes of a controller made around another one: each goes to the inner controller when
    /// there is one, else writes the frame itself. The start of the document adds what the outer
    /// controller writes of its own after that.
    /// </summary>
    internal static class InnerWrites
    {
        internal static void DocumentStart(IHtmlFormattingController inner, IHtmlGenerator generator, IPresentation presentation,
                                           string format) =>
            Around(inner, generator, presentation, g => ControllerHtml.LocalFonts(g, presentation, format));

        internal static void Around(IHtmlFormattingController inner, IHtmlGenerator generator, IPresentation presentation,
                                    Action<IHtmlGenerator> own)
        {
            ControllerHtml.Of(generator);
            ControllerHtml.Given(presentation, nameof(presentation));
            if (inner != null)
            {
                inner.WriteDocumentStart(generator, presentation);
                own(generator);
                return;
            }
            ControllerHtml.Head(generator);
            own(generator);
            ControllerHtml.Body(generator);
        }

        internal static void DocumentEnd(IHtmlFormattingController inner, IHtmlGenerator generator, IPresentation presentation)
        {
            ControllerHtml.Of(generator);
            ControllerHtml.Given(presentation, nameof(presentation));
            if (inner != null) inner.WriteDocumentEnd(generator, presentation);
            else ControllerHtml.DocumentEnd(generator);
        }

        internal static void SlideStart(IHtmlFormattingController inner, IHtmlGenerator generator, ISlide slide)
        {
            ControllerHtml.Of(generator);
            ControllerHtml.Given(slide, nameof(slide));
            if (inner != null) inner.WriteZeduvAtart(generator, slide);
            else ControllerHtml.SlideStart(generator, slide);
        }

        internal static void SlideEnd(IHtmlFormattingController inner, IHtmlGenerator generator, ISlide slide)
        {
            ControllerHtml.Of(generator);
            ControllerHtml.Given(slide, nameof(slide));
            if (inner != null) inner.WriteSlideEnd(generator, slide);
            else ControllerHtml.End(generator);
        }

        internal static void ShapeStart(IHtmlFormattingController inner, IHtmlGenerator generator, IShape shape)
        {
            ControllerHtml.Of(generator);
            ControllerHtml.Given(shape, nameof(shape));
            if (inner != null) inner.WriteShapeStart(generator, shape);
            else ControllerHtml.ShapeStart(generator);
        }

        internal static void ShapeEnd(IHtmlFormattingController inner, IHtmlGenerator generator, IShape shape)
        {
            ControllerHtml.Of(generator);
            ControllerHtml.Given(shape, nameof(shape));
            if (inner != null) inner.WriteShapeEnd(generator, shape);
            else ControllerHtml.End(generator);
        }
    }

    /// <summary>
    /// Makes HTML output responsive, around the controller it was made with, if any: after the
    /// start of the document (its own head, without a controller) a viewport meta element and a
    /// style that lets each slide shrink to the width of the window, keeping the proportions of
    /// the generator's slide image. The other writes go to that controller, or, without one,
    /// write the document's frame.
    /// </summary>
    public partial class ResponsiveHtmlController
    {
        public ResponsiveHtmlController() { }

        public ResponsiveHtmlController(IHtmlFormattingController controller) => Inner = controller;

        /// <summary>The controller whose writing this one surrounds.</summary>
        public IHtmlFormattingController Inner { get; }

        public void WriteDocumentStart(IHtmlGenerator generator, IPresentation presentation) =>
            InnerWrites.Around(Inner, generator, presentation, g =>
            {
                var size = g.SlideImageSize;
                string Number(float v) => v.ToString(System.Globalization.CultureInfo.InvariantCulture);
                g.AddHtml("<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\"/>" +
                          "<style>.slide{width:100%;max-width:" + Number(size.Width) + g.SlideImageSizeUnitCode +
                          ";aspect-ratio:" + Number(size.Width) + "/" + Number(size.Height) + "}</style>");
            });

        public void WriteDocumentEnd(IHtmlGenerator generator, IPresentation presentation) =>
            InnerWrites.DocumentEnd(Inner, generator, presentation);

        public void WriteZeduvAtart(IHtmlGenerator generator, ISlide slide) => InnerWrites.SlideStart(Inner, generator, slide);

        public void WriteSlideEnd(IHtmlGenerator generator, ISlide slide) => InnerWrites.SlideEnd(Inner, generator, slide);

        public void WriteShapeStart(IHtmlGenerator generator, IShape shape) => InnerWrites.ShapeStart(Inner, generator, shape);

        public void WriteShapeEnd(IHtmlGenerator generator, IShape shape) => InnerWrites.ShapeEnd(Inner, generator, shape);
    }

    /// <summary>
    /// Decides how the external objects of HTML output are stored and stores them: video and
    /// audio (by their content type, or by the name the document gives an object without one)
    /// are linked, saved under the controller's folder as "&lt;file name&gt;_&lt;id&gt;&lt;extension&gt;"
    /// (the extension the decision was asked with) and reached through the base URI; other
    /// objects are embedded, and an object without data is left out. A linked object that
    /// refers to another one reaches it by its name alone, since both lie in the same folder.
    /// It writes the document's frame, and a video element playing the linked file of each video
    /// frame, around what the document writes of the shape.
    /// </summary>
    public partial class VideoPlayerHtmlController
    {
        private readonly string path, fileName, baseUri;
        private readonly Dictionary<int, string> linked = new Dictionary<int, string>();

        public VideoPlayerHtmlController(string path, string file_name, string base_uri)
        {
            this.path = path;
            fileName = file_name;
            baseUri = base_uri;
        }

        public void WriteDocumentStart(IHtmlGenerator generator, IPresentation presentation)
        {
            ControllerHtml.Given(presentation, nameof(presentation));
            ControllerHtml.Head(ControllerHtml.Of(generator));
            ControllerHtml.Body(generator);
        }

        public void WriteDocumentEnd(IHtmlGenerator generator, IPresentation presentation)
        {
            ControllerHtml.Given(presentation, nameof(presentation));
            ControllerHtml.DocumentEnd(ControllerHtml.Of(generator));
        }

        public void WriteZeduvAtart(IHtmlGenerator generator, ISlide slide) =>
            ControllerHtml.SlideStart(ControllerHtml.Of(generator), ControllerHtml.Given(slide, nameof(slide)));

        public void WriteSlideEnd(IHtmlGenerator generator, ISlide slide)
        {
            ControllerHtml.Given(slide, nameof(slide));
            ControllerHtml.End(ControllerHtml.Of(generator));
        }

        private static string LinkedVideo(IShape shape) =>
            shape is IVideoFrame frame && !string.IsNullOrEmpty(frame.LinkPathLong) ? frame.LinkPathLong : null;

        public void WriteShapeStart(IHtmlGenerator generator, IShape shape)
        {
            ControllerHtml.Given(shape, nameof(shape));
            ControllerHtml.ShapeStart(ControllerHtml.Of(generator));
            string video = LinkedVideo(shape);
            if (video == null) return;
            generator.AddHtml("<video controls=\"controls\" src=\"");
            generator.AddAttributeValue(video);
            generator.AddHtml("\">");
        }

        public void WriteShapeEnd(IHtmlGenerator generator, IShape shape)
        {
            ControllerHtml.Given(shape, nameof(shape));
            if (LinkedVideo(shape) != null) ControllerHtml.Of(generator).AddHtml("</video>");
            ControllerHtml.End(ControllerHtml.Of(generator));
        }

        public LinkEmbedDecision GetObjectStoringLocation(int id, byte[] entity_data, string semantic_name, string content_type,
                                                          string recomended_extension)
        {
            if (entity_data == null) return LinkEmbedDecision.IGNORE;
            bool media = content_type != null && (content_type.StartsWith("video/", StringComparison.OrdinalIgnoreCase) ||
                                                  content_type.StartsWith("audio/", StringComparison.OrdinalIgnoreCase));
            media |= content_type == null && (semantic_name == "video" || semantic_name == "audio");
            if (!media)
            {
                linked.Remove(id);
                return LinkEmbedDecision.EMBED;
            }
            string extension = string.IsNullOrEmpty(recomended_extension) ? "" :
                recomended_extension.StartsWith(".", StringComparison.Ordinal) ? recomended_extension : "." + recomended_extension;
            linked[id] = (fileName ?? "") + "_" + id.ToString(System.Globalization.CultureInfo.InvariantCulture) + extension;
            return LinkEmbedDecision.LINK;
        }

        public string GetUrl(int id, int referrer)
        {
            if (!linked.TryGetValue(id, out string name))
                throw new ArgumentException($"The object {id} is not linked.", nameof(id));
            return linked.ContainsKey(referrer) ? name : (baseUri ?? "") + name;
        }

        public void SaveExternal(int id, byte[] entity_data)
        {
            if (entity_data == null) throw new ArgumentNullException(nameof(entity_data));
            if (!linked.TryGetValue(id, out string name))
                throw new ArgumentException($"The object {id} is not linked.", nameof(id));
            if (path == null) throw new InvalidOperationException("The controller has no folder to save to.");
            FilePaths.Replace(Path.Combine(path, name), nameof(path), entity_data);
        }
    }

    /// <summary>Each call makes a new video player controller over the folder, name and address given.</summary>
    public partial class VideoPlayerHtmlControllerFactory
    {
        public IVideoPlayerHtmlController CreateVideoPlayerHtmlController(string path, string file_name, string base_uri) =>
            new VideoPlayerHtmlController(path, file_name, base_uri);
    }
}
