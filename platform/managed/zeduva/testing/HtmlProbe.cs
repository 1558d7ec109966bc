using System;
using System.Drawing;
using Zelkor.WrpGen.Interop;
using Zelkor.Zeduva;
using Zelkor.Zeduva.Export;

namespace Zelkor.WrpGen.Testing
{
    /// <summary>Test entries that hand Python what the managed HTML export would: a generator, and
    /// controllers of classes that Python knows only by their interfaces.</summary>
    public static unsafe class HtmlProbe
    {
        private static HtmlGenerator last;

        /// <summary>
        /// Fills the out record with a new object: 0 a generator for the second of three slides
        /// 1280 by 720 pixels (kept as the generator made last), 1 a formatting controller that
        /// writes its own markup, 2 a link-embedding controller, 3 a generator for the only slide.
        /// Returns 0, or -1 with a Python error pending.
        /// </summary>
        public static int Make(int which, PyObjectOutArg* outArg)
        {
            return Handed.Out(() => which switch
            {
                0 => last = new HtmlGenerator(new SizeF(1280, 720), 0, 1, 2),
                1 => new MarkupController(),
                2 => new OwnLinkEmbedController(),
                3 => last = new HtmlGenerator(new SizeF(960, 540), -1, 0, -1),
                _ => throw new ArgumentOutOfRangeException(nameof(which)),
            }, outArg);
        }

        /// <summary>What the generator made last holds, as a Python str.</summary>
        public static IntPtr Generated()
        {
            try { return Callbacks.NewStr(last?.Html ?? ""); }
            catch (Exception e) { Failure.Report(e); return IntPtr.Zero; }
        }

        /// <summary>A controller unknown to Python that embeds everything.</summary>
        private sealed class OwnLinkEmbedController : ILinkEmbedController
        {
            public LinkEmbedDecision GetObjectStoringLocation(int id, byte[] entityData, string semanticName,
                                                              string contentType, string recomendedExtension) =>
                LinkEmbedDecision.EMBED;

            public string GetUrl(int id, int referrer) => null;

            public void SaveExternal(int id, byte[] entityData) { }
        }

        /// <summary>Writes each part as an element of its own through the generator it is given.</summary>
        private sealed class MarkupController : IHtmlFormattingController
        {
            public void WriteDocumentStart(IHtmlGenerator generator, IPresentation presentation)
            {
                Of(generator).AddHtml("<main data-slides=\"");
                generator.AddAttributeValue(presentation?.Zeduva.Count.ToString() ?? "none");
                generator.AddHtml("\">");
            }

            public void WriteDocumentEnd(IHtmlGenerator generator, IPresentation presentation) => Of(generator).AddHtml("</main>");

            public void WriteZeduvAtart(IHtmlGenerator generator, ISlide slide) =>
                Of(generator).AddHtml($"<article n=\"{slide?.SlideNumber}\" at=\"{generator.PreviousSlideIndex},{generator.SlideIndex},{generator.NextSlideIndex}\">");

            public void WriteSlideEnd(IHtmlGenerator generator, ISlide slide) => Of(generator).AddHtml("</article>");

            public void WriteShapeStart(IHtmlGenerator generator, IShape shape)
            {
                Of(generator).AddHtml("<div title=\"");
                generator.AddAttributeValue(shape?.Name);
                generator.AddHtml("\">");
            }

            public void WriteShapeEnd(IHtmlGenerator generator, IShape shape) => Of(generator).AddHtml("</div>");

            private static IHtmlGenerator Of(IHtmlGenerator generator) => generator ?? throw new ArgumentNullException(nameof(generator));
        }
    }
}
