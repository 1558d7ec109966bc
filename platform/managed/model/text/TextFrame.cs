using System;
using System.Collections.Generic;
using System.Drawing;
using System.Linq;
using System.Text.RegularExpressions;

namespace Zelkor.Zeduva
{
    /// <summary>
    /// The text body of a shape or a notes slide: its paragraphs, whose texts joined by "\r" make
    /// its text. Setting the text makes one new paragraph per line ("\r\n", "\r" and "\n" each
    /// end one) holding one portion of the line; an empty frame holds one empty paragraph. Highlighting splits the portions at the bounds of each match and gives
    /// those inside the colour as their highlight. The frame's slide and presentation are those of
    /// the shape or slide that holds it, and its text starts at that shape's position.
    /// </summary>
    public partial class TextFrame : ITextFrame, MadeOnRead.IPrinted
    {
        [NonSerialized] private Persistence.Print print;

        Persistence.Print MadeOnRead.IPrinted.Print { get => print; set => print = value; }

        [Link] private readonly ISlideComponent owner;
        private readonly ParagraphCollection paragraphs;
        [MadeOnRead] private ITextFrameFormat format;

        public TextFrame() : this(null) { }

        internal TextFrame(ISlideComponent owner)
        {
            this.owner = owner;
            paragraphs = new ParagraphCollection(this) { new Paragraph() };
        }

        /// <summary>The shape or slide that holds the frame, or null.</summary>
        internal ISlideComponent Owner => owner;

        internal PointF Origin => owner is IShape shape ? new PointF(shape.X, shape.Y) : PointF.Empty;

        public void HighlightText(string text, Color highlight_color) => HighlightText(text, highlight_color, null);

        public void HighlightText(string text, Color highlight_color, ITextHighlightingOptions options) =>
            Highlight(Regex.Escape(text ?? throw new ArgumentNullException(nameof(text))), highlight_color, options);

        public void HighlightRegex(string regex, Color highlight_color, ITextHighlightingOptions options) =>
            Highlight(regex ?? throw new ArgumentNullException(nameof(regex)), highlight_color, options);

        /// <summary>Highlights each non-empty match within a paragraph's text; matching ignores
        /// case unless the options say otherwise, and with whole words only, a match must not
        /// begin or end inside a word.</summary>
        private void Highlight(string pattern, Color color, ITextHighlightingOptions options)
        {
            var regex = new Regex(pattern, options?.CaseSensitive == true ? RegexOptions.None : RegexOptions.IgnoreCase);
            bool whole = options?.WholeWordsOnly == true;
            var bounds = new List<int>();
            foreach (var paragraph in paragraphs.OfType<Paragraph>())
            {
                var text = paragraph.Text;
                bounds.Clear();
                foreach (Match match in regex.Matches(text))
                {
                    if (match.Length > 0 && (!whole || !InWord(text, match.Index - 1) && !InWord(text, match.Index + match.Length)))
                    {
                        bounds.Add(match.Index);
                        bounds.Add(match.Index + match.Length);
                    }
                }
                if (bounds.Count > 0) paragraph.Highlight(bounds, color);
            }
        }

        private static bool InWord(string text, int at) =>
            at >= 0 && at < text.Length && (char.IsLetterOrDigit(text[at]) || text[at] == '_');

        public void JoinPortionsWithSameFormatting()
        {
            foreach (var paragraph in paragraphs.OfType<Paragraph>()) paragraph.JoinPortionsWithSameFormatting();
        }

        public IParagraphCollection Paragraphs => paragraphs;

        public string Text
        {
            get => string.Join("\r", paragraphs.Select(p => p.Text));
            set
            {
                paragraphs.Clear();
                // "\r\n" ends one line, as "\r" and "\n" do (no regular expression: building one
                // costs a fresh process milliseconds at its first text).
                foreach (var line in (value ?? "").Replace("\r\n", "\n").Split('\r', '\n'))
                    paragraphs.Add(new Paragraph { Text = line });
            }
        }

        /// <summary>The frame's format where it is made, else null.</summary>
        internal ITextFrameFormat OwnFormat => format;

        public ITextFrameFormat TextFrameFormat =>
            format ?? MadeOnRead.Part(this, ref format, () => new global::Zelkor.Zeduva.TextFrameFormat { Owner = this });

        /// <summary>The hyperlinks of the text as it is when read: those the portions' formats carry.</summary>
        public IHyperlinkQueries HyperlinkQueries
        {
            get
            {
                var queries = new HyperlinkQueries { Owner = this };
                queries.Managers.AddRange(global::Zelkor.Zeduva.HyperlinkQueries.PortionsOf(this)
                                                 .Select(c => c.HyperlinkManager).OfType<HyperlinkManager>());
                return queries;
            }
        }

        public IBaseSlide Slide => owner?.Slide;

        public IPresentation Presentation => owner?.Presentation;

        public ISlideComponent AsISlideComponent => this;

        public IPresentationComponent AsIPresentationComponent => this;

        public override string ToString() => Text;
    }

    /// <summary>
    /// Where text stands, for a stand-in that draws none: a paragraph is one line as high as 1.2
    /// times the largest font height of its portions (18 points where none says otherwise), the
    /// paragraphs stand one below another from the frame's origin, and each character of a
    /// portion is half its font height wide.
    /// </summary>
    internal static class TextLayout
    {
        internal const float Leading = 1.2f;
        internal const float Advance = 0.5f;

        private static float FontHeight(IPortion portion) =>
            portion is Portion p ? CharacterFormat.FontHeight(p.Format) : BasePortionFormatEffectiveData.DefaultFontHeight;

        internal static float Width(IPortion portion) => portion.Text.Length * Advance * FontHeight(portion);

        internal static float LineHeight(IEnumerable<IPortion> portions) =>
            Leading * portions.Select(FontHeight).DefaultIfEmpty(BasePortionFormatEffectiveData.DefaultFontHeight).Max();
    }
}
