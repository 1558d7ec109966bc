using System;
using System.Collections.Generic;
using System.IO;
using System.Linq;

namespace Zelkor.Zeduva.Export
{
    /// <summary>
    /// Writes the fonts of HTML output, all but those whose names the list leaves out (compared
    /// without regard to case).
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
    }

    /// <summary>Writes the fonts of HTML output in the EOT format, around the controller it was made with, if any.</summary>
    public partial class EmbeddedEotFontsHtmlController
    {
        public EmbeddedEotFontsHtmlController() { }

        public EmbeddedEotFontsHtmlController(IHtmlFormattingController controller) => Inner = controller;

        /// <summary>The controller whose writing this one surrounds.</summary>
        public IHtmlFormattingController Inner { get; }
    }

    /// <summary>Writes the fonts of HTML output in the WOFF format, around the controller it was made with, if any.</summary>
    public partial class EmbeddedWoffFontsHtmlController
    {
        public EmbeddedWoffFontsHtmlController() { }

        public EmbeddedWoffFontsHtmlController(IHtmlFormattingController controller) => Inner = controller;

        /// <summary>The controller whose writing this one surrounds.</summary>
        public IHtmlFormattingController Inner { get; }
    }

    /// <summary>Makes HTML output responsive, around the controller it was made with, if any.</summary>
    public partial class ResponsiveHtmlController
    {
        public ResponsiveHtmlController() { }

        public ResponsiveHtmlController(IHtmlFormattingController controller) => Inner = controller;

        /// <summary>The controller whose writing this one surrounds.</summary>
        public IHtmlFormattingController Inner { get; }
    }

    /// <summary>
    /// Decides how the external objects of HTML output are stored and stores them: video and
    /// audio (by their content type, or by the name the document gives an object without one)
    /// are linked, saved under the controller's folder as "&lt;file name&gt;_&lt;id&gt;&lt;extension&gt;"
    /// (the extension the decision was asked with) and reached through the base URI; other
    /// objects are embedded, and an object without data is left out. A linked object that
    /// refers to another one reaches it by its name alone, since both lie in the same folder.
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
            File.WriteAllBytes(Path.Combine(path, name), entity_data);
        }
    }

    /// <summary>Each call makes a new video player controller over the folder, name and address given.</summary>
    public partial class VideoPlayerHtmlControllerFactory
    {
        public IVideoPlayerHtmlController CreateVideoPlayerHtmlController(string path, string file_name, string base_uri) =>
            new VideoPlayerHtmlController(path, file_name, base_uri);
    }
}
