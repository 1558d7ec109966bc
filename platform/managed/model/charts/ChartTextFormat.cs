using System;
using System.Linq;
using Zelkor.WrpGen.Interop;

namespace Zelkor.Zeduva.Charts
{
    /// <summary>The text format of a chart element: a character, a paragraph and a text-block
    /// format of its own (the paragraph and block formats are the root ones), which it gives to a
    /// text frame or takes from one. A chart's text has no hyperlinks: a copy either way leaves
    /// the frame's and takes none.</summary>
    public partial class ChartTextFormat : IChartTextFormat, IPart
    {
        /// <summary>The element whose text is formatted so.</summary>
        internal object Owner { get; set; }

        object IPart.Owner { get => Owner; set => Owner = value; }

        [MadeOnRead] private TextFrameFormat block;
        [MadeOnRead] private ParagraphFormat paragraph;
        [MadeOnRead] private ChartPortionFormat portion;

        public IChartTextBlockFormat TextBlockFormat => Block;

        public IChartParagraphFormat ParagraphFormat => Paragraph;

        public IChartPortionFormat PortionFormat => Portion;

        // Each level is made on first use.
        private TextFrameFormat Block => block ?? Parts.Store(this, ref block, MadeOnRead.Made(() => new TextFrameFormat { Owner = this }));

        private ParagraphFormat Paragraph =>
            paragraph ?? Parts.Store(this, ref paragraph, MadeOnRead.Made(() => new ParagraphFormat { Owner = this }));

        private ChartPortionFormat Portion =>
            portion ?? Parts.Store(this, ref portion, MadeOnRead.Made(() => new ChartPortionFormat { Owner = this }));

        /// <summary>Gives the frame this format: the block format to the frame, the paragraph format
        /// to each of its paragraphs, the character format to each of their portions. A frame of
        /// another deck, or of a deck where the chart lies in none (taken off its slide), is given
        /// that deck's own (its image of the same data for a picture bullet or fill), as a copy from
        /// such a frame gives the chart its own.</summary>
        public void CopyTo(ITextFrame destTextFrame)
        {
            if (destTextFrame == null) throw new ArgumentNullException("dest_text_frame");
            using var change = Changes.Scope();
            var given = Decks.Of(destTextFrame) is { } deck && Decks.Of(this) is var own && !ReferenceEquals(own, deck)
                ? Copying.Copy(this, Bringing.Into(own, deck)) : this;
            if (destTextFrame.TextFrameFormat is TextFrameFormat frame) given.Block.CopyTo(frame);
            foreach (IParagraph each in destTextFrame.Paragraphs)
            {
                if (each.ParagraphFormat is ParagraphFormat into) given.Paragraph.CopyTo(into, links: false);
                foreach (IPortion run in each.Portions)
                    if (run.PortionFormat is BasePortionFormat characters) given.Portion.CopyTo(characters, links: false);
            }
        }

        /// <summary>Takes this format from the frame: the block format from the frame, the
        /// paragraph format from its first paragraph, the character format from that paragraph's
        /// first portion (a level the frame does not have stays as it was).</summary>
        public void CopyFrom(ITextFrame sourceTextFrame)
        {
            if (sourceTextFrame == null) throw new ArgumentNullException("source_text_frame");
            if (sourceTextFrame.TextFrameFormat is TextFrameFormat frame) frame.CopyTo(Block);
            var first = sourceTextFrame.Paragraphs.OfType<IParagraph>().FirstOrDefault();
            if (first == null) return;
            if (first.ParagraphFormat is ParagraphFormat from) from.CopyTo(Paragraph, links: false);
            if (first.Portions.OfType<IPortion>().FirstOrDefault()?.PortionFormat is BasePortionFormat characters)
                characters.CopyTo(Portion, links: false);
        }
    }
}
