using System;
using System.Buffers;
using System.Collections.Generic;
using System.Drawing;
using System.IO;
using System.Linq;
using System.Text;
using Zelkor.Zeduva.Util;

namespace Zelkor.Zeduva.Export
{
    /// <summary>
    /// SVG options. New options rasterize metafiles at 96 dpi and write JPEG pictures at quality
    /// 95; the link-embedding controller given to the constructor is kept for the output. Each
    /// preset is a new object: the default settings, a simple set without 3-D text, gradient
    /// splitting and line-end cropping that links external fonts, and a set that draws what the
    /// slide shows (text vectorized, the frame's size and rotation used, fonts vectorized).
    /// </summary>
    public partial class SVGOptions
    {
        public SVGOptions()
        {
            MetafileRasterizationDpi = 96;
            JpegQuality = 95;
        }

        public SVGOptions(ILinkEmbedController link_embed_controller) : this()
        {
            LinkEmbedController = link_embed_controller;
        }

        public ILinkEmbedController LinkEmbedController { get; }

        public static SVGOptions Default => new SVGOptions();

        public static SVGOptions Simple => new SVGOptions
        {
            Disable3DText = true,
            DisableGradientSplit = true,
            DisableLineEndCropping = true,
            ExternalFontsHandling = SvgExternalFontsHandling.ADD_LINKS_TO_FONT_FILES,
        };

        public static SVGOptions WYSIWYG => new SVGOptions
        {
            VectorizeText = true,
            UseFrameSize = true,
            UseFrameRotation = true,
            ExternalFontsHandling = SvgExternalFontsHandling.VECTORIZE,
        };
    }

    /// <summary>
    /// One SVG shape element: its identifier and a script for each event that has one (a null
    /// script removes the event's). Its string form is the element's start tag, with the events in
    /// their declared order.
    /// </summary>
    public partial class SvgShape
    {
        private readonly SortedDictionary<SvgEvent, string> handlers = new SortedDictionary<SvgEvent, string>();

        public void SetEventHandler(SvgEvent event_type, string handler)
        {
            if (handler == null) handlers.Remove(event_type);
            else handlers[event_type] = handler;
        }

        public override string ToString() => AppendTo(new StringBuilder()).ToString();

        /// <summary>Appends the start tag to the builder.</summary>
        internal StringBuilder AppendTo(StringBuilder tag)
        {
            tag.Append("<g");
            if (Id != null) tag.Append(" id=\"").AppendAttribute(Id, XmlMarks.Quote).Append('"');
            foreach (var (kind, script) in handlers)
                tag.Append(' ').Append(kind.ToString().Replace("_", "").ToLowerInvariant())
                   .Append("=\"").AppendAttribute(script, XmlMarks.Quote).Append('"');
            return tag.Append('>');
        }
    }

    /// <summary>
    /// What writing a slide or a shape as SVG gives in the model: an svg element of the slide's or
    /// the shape's size, a comment with the settings of the options (see <see cref="SavedOptions"/>),
    /// and one group for each shape, with the text of its portions as text spans (each text frame
    /// of it as <see cref="TextFrames"/> finds them: a table's cells row by row, ...) and then the
    /// groups of the shapes that lie in it, at any depth. The options' shape-formatting controller
    /// formats each shape's group before it is written and, when it also formats text, each
    /// portion's span.
    /// </summary>
    public static class SvgOutput
    {
        public static void Write(Stream stream, Size size, IEnumerable<IShape> shapes, ISVGOptions options)
        {
            var svg = new StringBuilder();
            svg.Append("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"").Append(size.Width)
               .Append("\" height=\"").Append(size.Height).Append("\">\n");
            if (options != null) svg.Append("<!--").Append(XmlText.Comment(SavedOptions.Describe(options))).Append(" -->\n");
            var controller = options?.ShapeFormattingController;
            foreach (var (shape, leaving) in Tree.Walk(shapes, TextFrames.Under))
            {
                if (leaving)
                {
                    svg.Append("</g>\n");
                    continue;
                }
                var group = new SvgShape();
                controller?.FormatShape(group, shape);
                group.AppendTo(svg).Append('\n');
                foreach (ITextFrame frame in TextFrames.Own(shape))
                {
                    if (frame == null) continue;
                    foreach (IPortion portion in frame.Paragraphs.Cast<IParagraph>().SelectMany(p => p.Portions.Cast<IPortion>()))
                    {
                        var span = new SvgTSpan();
                        (controller as ISvgShapeAndTextFormattingController)?.FormatText(span, portion, frame);
                        svg.Append("<text><tspan");
                        if (span.Id != null) svg.Append(" id=\"").AppendAttribute(span.Id, XmlMarks.Quote).Append('"');
                        svg.Append('>').AppendText(portion.Text, XmlMarks.Quote).Append("</tspan></text>\n");
                    }
                }
            }
            svg.Append("</svg>\n");
            // Encoded a part of the builder at a time into a lent buffer, and written at once.
            byte[] bytes = ArrayPool<byte>.Shared.Rent(Encoding.UTF8.GetMaxByteCount(svg.Length));
            try
            {
                Encoder encoder = Encoding.UTF8.GetEncoder();
                int length = 0;
                foreach (ReadOnlyMemory<char> part in svg.GetChunks()) length += encoder.GetBytes(part.Span, bytes.AsSpan(length), false);
                length += encoder.GetBytes(ReadOnlySpan<char>.Empty, bytes.AsSpan(length), true);
                stream.Write(bytes, 0, length);
            }
            finally
            {
                ArrayPool<byte>.Shared.Return(bytes);
            }
        }
    }
}
