using System;
using System.Collections.Generic;
using System.IO;
using System.Linq;
using Zelkor.Zeduva.Export;

namespace Zelkor.Zeduva.LowCode
{
    /// <summary>The shapes of a presentation: every shape of every slide in slide order, in the
    /// order of <see cref="Tree.Shapes"/> (a group followed by its own shapes, a chart by the shapes
    /// drawn over it, a diagram by the shapes that draw its nodes, a summary zoom by its sections).</summary>
    public sealed partial class Collect
    {
        private Collect() { }

        public static IEnumerable<Shape> Shapes(Presentation pres)
        {
            if (pres == null) throw new ArgumentNullException(nameof(pres));
            return pres.Zeduva.OfType<BaseSlide>().SelectMany(slide => Tree.Shapes(slide.OwnShapes)).OfType<Shape>().ToList();
        }
    }

    /// <summary>Makes a presentation smaller: it removes the masters and the layouts that no slide
    /// uses, and it reduces each embedded font to the characters the text uses, so that a face the
    /// text does not use at all is no longer embedded.</summary>
    public sealed partial class Compress
    {
        private Compress() { }

        public static void RemoveUnusedMasterZeduva(Presentation pres) =>
            (pres ?? throw new ArgumentNullException(nameof(pres))).Masters.RemoveUnused(true);

        public static void RemoveUnusedLayoutZeduva(Presentation pres) =>
            (pres ?? throw new ArgumentNullException(nameof(pres))).LayoutZeduva.RemoveUnused();

        public static void CompressEmbeddedFonts(Presentation pres) =>
            ((FontsManager)(pres ?? throw new ArgumentNullException(nameof(pres))).FontsManager).KeepUsedEmbeddedFonts();
    }

    /// <summary>
    /// Converts presentations: to PDF (a file to a file, or a loaded presentation to a file, with or
    /// without PDF options), to SVG (one file per slide that is not hidden, named after the
    /// presentation's file with the slide's number, "deck_1.svg" for "deck.pptx", or "slide_1.svg"
    /// in the current folder for a presentation not opened from a file) and to the format that the
    /// output file's extension names ("out.pdf", "out.xps", ...; an extension that names no format
    /// is refused).
    /// </summary>
    public sealed partial class Convert
    {
        private Convert() { }

        public static void ToPdf(string presPath, string outPath) => ToPdf(Open(presPath), outPath, null);

        public static void ToPdf(string presPath, string outPath, IPdfOptions options) =>
            ToPdf(Open(presPath), outPath, options);

        public static void ToPdf(Presentation pres, string outPath) => ToPdf(pres, outPath, null);

        public static void ToPdf(Presentation pres, string outPath, IPdfOptions options) =>
            (pres ?? throw new ArgumentNullException(nameof(pres)))
                .Save(outPath ?? throw new ArgumentNullException(nameof(outPath)), SaveFormat.PDF, options);

        public static void ToSvg(string presPath) => WriteSvg(Open(presPath), presPath, null);

        public static void ToSvg(Presentation pres, ISVGOptions options) =>
            WriteSvg(pres ?? throw new ArgumentNullException(nameof(pres)), pres.Source, options);

        public static void AutoByExtension(string presPath, string outPath)
        {
            if (outPath == null) throw new ArgumentNullException(nameof(outPath));
            string extension = Path.GetExtension(outPath).TrimStart('.').ToUpperInvariant();
            if (!Enum.GetNames(typeof(SaveFormat)).Contains(extension))
                throw new ArgumentException($"The extension of '{outPath}' names no format to convert to.", nameof(outPath));
            Open(presPath).Save(outPath, Enum.Parse<SaveFormat>(extension));
        }

        private static Presentation Open(string presPath) =>
            new Presentation(presPath ?? throw new ArgumentNullException(nameof(presPath)));

        private static void WriteSvg(Presentation pres, string source, ISVGOptions options)
        {
            // No file is made for a deck whose slides would be refused.
            pres.CheckHoldsPages();
            // The files go beside the source, by the folder its path names (which a link can make another
            // than the text of the path would say).
            bool fromFile = source != null && FilePaths.IsFile(source, nameof(source));
            string folder = fromFile ? Path.GetDirectoryName(source) : Directory.GetCurrentDirectory();
            string stem = fromFile ? Path.GetFileNameWithoutExtension(source) : "slide";
            int number = 0;
            foreach (ISlide slide in pres.Zeduva)
            {
                number++;
                // A hidden slide is left out, as the other exports leave one out where their options do not ask for it.
                if (slide.Hidden) continue;
                FilePaths.Replace(Path.Combine(folder, $"{stem}_{number}.svg"), nameof(source), file => slide.WriteAsSvg(file, options));
            }
        }
    }
}

namespace Zelkor.Zeduva
{
    public partial class FontsManager
    {
        /// <summary>Keeps of the embedded faces those that some text of the presentation uses.</summary>
        internal void KeepUsedEmbeddedFonts()
        {
            var used = new HashSet<string>(FacesInEffect().Select(FontData.NameOf));
            embedded.RemoveAll(font => !used.Contains(FontData.NameOf(font)));
        }
    }
}
