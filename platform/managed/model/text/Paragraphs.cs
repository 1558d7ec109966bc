using System;
using System.Collections.Generic;
using System.Drawing;
using System.Linq;
using System.Net;
using System.Text;
using System.Text.RegularExpressions;
using Zelkor.Zeduva.Export;
using Zelkor.Zeduva.Import;

namespace Zelkor.Zeduva
{
    /// <summary>
    /// A paragraph: its portions, whose texts make its text, its paragraph format and the
    /// character format of its end mark. Setting its text leaves one new portion of that text (none
    /// for an empty text). It knows the collection that holds it, and through that its frame, slide
    /// and presentation; it takes one line of its frame (see TextLayout).
    /// </summary>
    public partial class Paragraph : IParagraph, IHeld<ParagraphCollection>
    {
        private readonly PortionCollection portions;

        public Paragraph()
        {
            portions = new PortionCollection(this);
            EndParagraphPortionFormat = new global::Zelkor.Zeduva.PortionFormat { Owner = this };
        }

        /// <summary>A copy of the paragraph's portions and end-mark format, in no frame.</summary>
        public Paragraph(Paragraph para) : this()
        {
            if (para == null) throw new ArgumentNullException(nameof(para));
            foreach (var portion in para.portions) portions.Add(Portion.Copy(portion));
            EndParagraphPortionFormat = para.EndParagraphPortionFormat;
            if (para.EndParagraphPortionFormat is BasePortionFormat end)
            {
                var mark = new global::Zelkor.Zeduva.PortionFormat { Owner = this };
                end.CopyTo(mark);
                EndParagraphPortionFormat = mark;
            }
            if (para.ParagraphFormat is ParagraphFormat format && ParagraphFormat is ParagraphFormat own) format.CopyTo(own);
        }

        /// <summary>A copy of any paragraph: of its portions where it is not one of these (by hand, for
        /// another kind of paragraph is read through its interface).</summary>
        internal static Paragraph Copy(IParagraph source)
        {
            if (source is Paragraph paragraph) return new Paragraph(paragraph);
            if (source == null) throw new ArgumentNullException(nameof(source));
            var copy = new Paragraph();
            foreach (var portion in source.Portions.Cast<IPortion>()) copy.portions.Add(Portion.Copy(portion));
            return copy;
        }

        /// <summary>The collection that holds the paragraph, or null.</summary>
        [field: Link]
        internal ParagraphCollection Owner { get; set; }

        ParagraphCollection IHeld<ParagraphCollection>.Owner { get => Owner; set => Owner = value; }

        /// <summary>Whether an effect was ever given the paragraph as its target (set by the effect,
        /// also as a copy or a load makes it, and never cleared): a paragraph taken out that no
        /// effect animated asks no page's animation (see BaseSlide.Removed). Not saved, not copied.</summary>
        [NonSerialized] private bool animated;

        internal bool Animated { get => animated; set => animated = value; }

        /// <summary>Merges each portion into the one before it where both carry no field and their
        /// character formats are the same, their hyperlinks included, alike in all a user can read of
        /// them (a run that leads somewhere does not lend its link, its tooltip or its sound to the
        /// text of one that does not).</summary>
        public void JoinPortionsWithSameFormatting()
        {
            for (int i = portions.Count - 1; i > 0; --i)
            {
                if (portions[i - 1] is Portion before && portions[i] is Portion after && before.Field == null
                    && after.Field == null && CharacterFormat.Same(before.Format, after.Format)
                    && Hyperlink.Alike(before.Format.HyperlinkClick, after.Format.HyperlinkClick)
                    && Hyperlink.Alike(before.Format.HyperlinkMouseOver, after.Format.HyperlinkMouseOver))
                {
                    before.Text += after.Text;
                    portions.RemoveAt(i);
                }
            }
        }

        /// <summary>
        /// Highlights stretches of the text, given by their bounds (each stretch's first character
        /// and the one after its last, stretch after stretch; none empty, none over another): the
        /// portions are split where each stretch begins and ends, and those that begin inside one
        /// (an empty portion where it begins too) take the colour. One pass over the portions: a
        /// portion is cut at each bound inside it in turn, the part before the bound keeping its
        /// text and the part after it a copy of that part, and its parts take the colour once it is
        /// cut, so that no part is copied from one that took it.
        /// </summary>
        internal void Highlight(List<int> bounds, Color color)
        {
            int bound = 0, stretch = 0, at = 0;
            for (int i = 0; i < portions.Count && stretch < bounds.Count;)
            {
                IPortion part = portions[i];
                string text = part.Text;
                int end = at + text.Length, from = at, parts = 1;
                // (A bound at the portion's start, or where the stretch before ended, cuts nothing.)
                for (; bound < bounds.Count && bounds[bound] < end; ++bound)
                {
                    if (bounds[bound] <= from) continue;
                    part.Text = text.Substring(from - at, bounds[bound] - from);
                    part = Portion.Copy(part);
                    portions.Insert(i + parts++, part);
                    from = bounds[bound];
                }
                if (parts > 1) part.Text = text.Substring(from - at);
                for (int begins = at; parts > 0; --parts, ++i)
                {
                    // (The stretches that end where the part begins are behind it.)
                    while (stretch < bounds.Count && bounds[stretch + 1] <= begins) stretch += 2;
                    if (stretch < bounds.Count && bounds[stretch] <= begins && portions[i] is Portion portion)
                        CharacterFormat.SetHighlight(portion.Format, color);
                    begins += portions[i].Text.Length;
                }
                at = end;
            }
        }

        /// <summary>The top left corner of the paragraph's line.</summary>
        internal PointF Origin
        {
            get
            {
                var origin = Owner?.Frame?.Origin ?? PointF.Empty;
                float above = Owner == null ? 0 : Owner.TakeWhile(p => p != this).OfType<Paragraph>().Sum(p => p.LineHeight);
                return new PointF(origin.X, origin.Y + above);
            }
        }

        internal float LineHeight => TextLayout.LineHeight(portions);

        public RectangleF GetRect() => new RectangleF(Origin, new SizeF(portions.Sum(TextLayout.Width), LineHeight));

        public IPortionCollection Portions => portions;

        [MadeOnRead] private IParagraphFormat paragraphFormat;

        public IParagraphFormat ParagraphFormat =>
            paragraphFormat ??
                Parts.Store(this, ref paragraphFormat, MadeOnRead.Made(() => new global::Zelkor.Zeduva.ParagraphFormat { Owner = this }));

        /// <summary>The paragraph's own format where it was made, else null (a view makes none).</summary>
        internal IParagraphFormat OwnFormat => paragraphFormat;

        public string Text
        {
            get => string.Concat(portions.Select(p => p.Text));
            set
            {
                portions.Clear();
                if (!string.IsNullOrEmpty(value)) portions.Add(new Portion(value));
            }
        }

        public IPortionFormat EndParagraphPortionFormat { get; set => Parts.Store(this, ref field, value); }

        public ISlideComponent AsISlideComponent => this;

        public IBaseSlide Slide => Owner?.Frame?.Slide;

        public IPresentationComponent AsIPresentationComponent => this;

        public IPresentation Presentation => Owner?.Frame?.Presentation;
    }

    /// <summary>
    /// The paragraphs of a text frame, in order. A paragraph put in that another collection (or
    /// this one) already holds goes in as a copy; putting in a collection puts in copies of its
    /// paragraphs. A paragraph taken out of a shape's text takes its effects along. HTML is read as
    /// plain text and written as plain text in paragraph and span elements (see PlainHtml).
    /// </summary>
    public partial class ParagraphCollection : HoldingCollection<IParagraph, ParagraphCollection>, IParagraphCollection
    {
        /// <summary>By numbered paragraph, how many come before it in its run, and the count of edits
        /// (see <see cref="Zelkor.WrpGen.Interop.Changes.Edits"/>) it was worked out at.</summary>
        [NonSerialized] private Dictionary<Paragraph, int> numberedBefore;
        [NonSerialized] private long numberedAt = -1;

        /// <summary>How many numbered paragraphs come before the paragraph in its run: the numbered
        /// paragraphs of one depth, one scheme and one start value that follow one another, going
        /// over deeper paragraphs; a paragraph of less depth, one of the same depth that is not
        /// numbered, or one of another scheme or start value ends it. Worked out for all the
        /// paragraphs in one pass, which later reads take while no edit was made since.</summary>
        internal int NumberedBefore(Paragraph paragraph,
                                    Func<Paragraph, (BulletType Type, int Depth, NumberedBulletStyle Style, short Start)> numbering)
        {
            long edits = Zelkor.WrpGen.Interop.Changes.Edits;
            bool settled = !Zelkor.WrpGen.Interop.Changes.Running;
            if (!settled || numberedAt != edits || numberedBefore == null)
            {
                var counts = new Dictionary<Paragraph, int>(ReferenceEqualityComparer.Instance);
                // The run open at each depth: its scheme, start value and how many it has numbered.
                var runs = new List<(NumberedBulletStyle Style, short Start, int Count)?>();
                foreach (var item in this)
                {
                    if (item is not Paragraph each) continue;
                    var (type, depth, style, start) = numbering(each);
                    while (runs.Count <= depth) runs.Add(null);
                    for (int deeper = depth + 1; deeper < runs.Count; deeper++) runs[deeper] = null;
                    if (type != BulletType.NUMBERED)
                    {
                        runs[depth] = null;
                        continue;
                    }
                    int before = runs[depth] is { } run && run.Style == style && run.Start == start ? run.Count : 0;
                    counts[each] = before;
                    runs[depth] = (style, start, before + 1);
                }
                if (!settled) return counts.TryGetValue(paragraph, out int now) ? now : 0;
                (numberedBefore, numberedAt) = (counts, edits);
            }
            return numberedBefore.TryGetValue(paragraph, out int count) ? count : 0;
        }

        public ParagraphCollection() { }

        internal ParagraphCollection(TextFrame frame) => Frame = frame;

        /// <summary>The frame whose paragraphs these are, or null.</summary>
        [field: Link] internal TextFrame Frame { get; }

        /// <summary>Adds copies of the collection's paragraphs; the index of the last one added, or
        /// -1 when the collection is empty.</summary>
        public int Add(IParagraphCollection value)
        {
            var added = Snapshot(value);
            foreach (var paragraph in added) Add(paragraph);
            return added.Count == 0 ? -1 : Count - 1;
        }

        public void Insert(int index, IParagraphCollection value)
        {
            if (index < 0 || index > Count) throw new ArgumentOutOfRangeException(nameof(index));
            foreach (var paragraph in Snapshot(value)) Insert(index++, paragraph);
        }

        private static List<IParagraph> Snapshot(IParagraphCollection value) =>
            (value ?? throw new ArgumentNullException(nameof(value))).Cast<IParagraph>().ToList();

        public void AddFromHtml(string text) => AddFromHtml(text, null, null);

        /// <summary>Adds a paragraph of one portion per paragraph of the HTML's text. Reading it
        /// as plain text fetches nothing, so neither the resolver nor the base address is asked.</summary>
        public void AddFromHtml(string text, IExternalResourceResolver resolver, string uri)
        {
            foreach (var line in PlainHtml.Read(text))
            {
                var paragraph = new Paragraph();
                paragraph.Portions.Add(new Portion(line));
                Add(paragraph);
            }
        }

        /// <summary>The HTML of the paragraphs asked for, refused as every writer of a deck's pages
        /// is where the deck holds only the document properties of the one it was loaded from.</summary>
        public string ExportToHtml(int first_paragraph_index, int paragraphs_count, ITextToHtmlConversionOptions options)
        {
            global::Zelkor.Zeduva.Presentation.CheckHoldsPages(Decks.Of(this));
            if (first_paragraph_index < 0 || paragraphs_count < 0 || first_paragraph_index + paragraphs_count > Count)
                throw new ArgumentOutOfRangeException(nameof(paragraphs_count));
            return Export.TextToHtml.Apply(PlainHtml.Write(this.Skip(first_paragraph_index).Take(paragraphs_count)), options);
        }

        public bool IsReadOnly => false;

        public ISlideComponent AsISlideComponent => this;

        public System.Collections.IEnumerable AsIEnumerable => this;

        public IBaseSlide Slide => Frame?.Slide;

        public IPresentationComponent AsIPresentationComponent => this;

        public IPresentation Presentation => Frame?.Presentation;

        protected override void InsertItem(int index, IParagraph item) => base.InsertItem(index, item switch
        {
            null => throw new ArgumentNullException("value"),
            Paragraph { Owner: not null } held => new Paragraph(held),
            _ => item,
        });

        // A paragraph taken out (by Remove, RemoveAt or Clear, and so by a new text of the frame)
        // is no longer animated where its frame is a shape's (see BaseSlide.Removed); a paragraph
        // of text that no shape holds (a notes page's notes, a table cell's, a chart's) is no
        // effect's target.

        protected override void Removed(ReadOnlySpan<IParagraph> gone)
        {
            if (Frame?.Owner is IShape && Frame.Slide is BaseSlide page) page.Removed(gone.ToArray());
        }
    }

    /// <summary>Makes new paragraphs: empty ones, or copies of others.</summary>
    public partial class ParagraphFactory : IParagraphFactory, IApart
    {
        public IParagraph CreateParagraph() => new Paragraph();

        public IParagraph CreateParagraph(IParagraph paragraph) => Paragraph.Copy(paragraph);
    }

    /// <summary>
    /// HTML as plain text. Read: white space collapses, the start and end of a paragraph, division,
    /// heading, list item or table row and a line break end a paragraph, other tags are dropped,
    /// character references are decoded, and empty paragraphs are left out. Written: a p element
    /// per paragraph holding a span per portion, styled with the portion's highlight colour where
    /// it has one.
    /// </summary>
    internal static class PlainHtml
    {
        private static readonly Regex Space = new Regex(@"\s+");
        private static readonly Regex Break = new Regex(@"</?(p|div|h[1-6]|li|tr)\b[^>]*>|<br\b[^>]*>", RegexOptions.IgnoreCase);
        private static readonly Regex Tag = new Regex(@"<[^>]*>");

        internal static IEnumerable<string> Read(string html)
        {
            var text = Tag.Replace(Break.Replace(Space.Replace(html ?? "", " "), "\n"), "");
            return WebUtility.HtmlDecode(text).Split('\n').Select(line => line.Trim(' ')).Where(line => line.Length > 0);
        }

        internal static string Write(IEnumerable<IParagraph> paragraphs)
        {
            var html = new StringBuilder();
            foreach (var paragraph in paragraphs)
            {
                html.Append("<p>");
                foreach (var portion in paragraph.Portions.Cast<IPortion>())
                {
                    var highlight = portion is Portion p ? CharacterFormat.Highlight(p.Format) : Color.Empty;
                    html.Append(highlight.IsEmpty ? "<span>" : $"<span style=\"background-color:#{highlight.R:X2}{highlight.G:X2}{highlight.B:X2}\">");
                    html.AppendText(portion.Text, XmlMarks.Html).Append("</span>");
                }
                html.Append("</p>");
            }
            return html.ToString();
        }
    }
}
