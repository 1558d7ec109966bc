using System;
using System.Drawing;
using System.Linq;

namespace Zelkor.Zeduva
{
    /// <summary>
    /// A run of text with one character format, and the field it holds where one was added. It
    /// knows the collection that holds it, and through that its paragraph, slide and presentation;
    /// its place on the slide is where the paragraph's line puts it (see TextLayout).
    /// </summary>
    public partial class Portion : IPortion, IHeld<PortionCollection>
    {
        private string text = "";

        public Portion() => Format = new global::Zelkor.Zeduva.PortionFormat { Owner = this };

        public Portion(string str) : this() => Text = str;

        /// <summary>A copy of the portion's text, character format and field, in no paragraph.</summary>
        public Portion(Portion portion) : this()
        {
            if (portion == null) throw new ArgumentNullException(nameof(portion));
            text = portion.text;
            portion.Format.CopyTo(Format);
            if (portion.Field != null) Field = new Field { Type = portion.Field.Type };
        }

        /// <summary>A copy of any portion: of its text and field where it is not one of these (by hand,
        /// for another kind of portion is read through its interface).</summary>
        internal static Portion Copy(IPortion source)
        {
            if (source is Portion portion) return new Portion(portion);
            if (source == null) throw new ArgumentNullException(nameof(source));
            var copy = new Portion(source.Text);
            if (source.Field != null) copy.Field = new Field { Type = source.Field.Type };
            return copy;
        }

        /// <summary>The collection that holds the portion, or null.</summary>
        [field: Link]
        internal PortionCollection Owner { get; set; }

        PortionCollection IHeld<PortionCollection>.Owner { get => Owner; set => Owner = value; }

        internal global::Zelkor.Zeduva.PortionFormat Format { get; }

        public void AddField(IFieldType field_type)
        {
            var field = Parts.Owned(new Field { Type = field_type ?? throw new ArgumentNullException(nameof(field_type)) }, this);
            // A field type made on its own lies from now on with the field.
            if (field_type is IPart { Owner: null } free) free.Owner = field;
            Field = field;
        }

        public void AddField(string internal_string) =>
            AddField(new FieldType(internal_string ?? throw new ArgumentNullException(nameof(internal_string))));

        public void RemoveField() => Field = null;

        public RectangleF GetRect()
        {
            var paragraph = Owner?.Paragraph;
            var origin = paragraph?.Origin ?? PointF.Empty;
            float before = paragraph == null ? 0 : paragraph.Portions.Cast<IPortion>().TakeWhile(p => p != this).Sum(TextLayout.Width);
            float height = paragraph?.LineHeight ?? TextLayout.LineHeight(new[] { this });
            return new RectangleF(origin.X + before, origin.Y, TextLayout.Width(this), height);
        }

        public PointF GetCoordinates() => GetRect().Location;

        public IPortionFormat PortionFormat => Format;

        /// <summary>The text; null sets the empty text.</summary>
        public string Text
        {
            get => text;
            set => text = value ?? "";
        }

        public IField Field { get; private set => Parts.Store(this, ref field, value); }

        public ISlideComponent AsISlideComponent => this;

        public IBaseSlide Slide => Owner?.Paragraph?.Slide;

        public IPresentationComponent AsIPresentationComponent => this;

        public IPresentation Presentation => Owner?.Paragraph?.Presentation;
    }

    /// <summary>
    /// The portions of a paragraph, in order. A portion put in that another collection (or this
    /// one) already holds goes in as a copy, so that each portion stands in one place; a null
    /// portion is refused.
    /// </summary>
    public partial class PortionCollection : HoldingCollection<IPortion, PortionCollection>, IPortionCollection
    {
        public PortionCollection() { }

        internal PortionCollection(Paragraph paragraph) => Paragraph = paragraph;

        /// <summary>The paragraph whose portions these are, or null.</summary>
        [field: Link] internal Paragraph Paragraph { get; }

        public bool IsReadOnly => false;

        private protected override IPresentation Deck => Paragraph?.Presentation;

        public System.Collections.IEnumerable AsIEnumerable => this;

        protected override void InsertItem(int index, IPortion item) => base.InsertItem(index, Placed(item));

        protected override void SetItem(int index, IPortion item) => base.SetItem(index, Placed(item));

        private static IPortion Placed(IPortion item) => item switch
        {
            null => throw new ArgumentNullException("value"),
            Portion { Owner: not null } held => new Portion(held),
            _ => item,
        };
    }

    /// <summary>Makes new portions: empty, of a text, or copies of others.</summary>
    public partial class PortionFactory : IPortionFactory, IApart
    {
        public IPortion CreatePortion() => new Portion();

        public IPortion CreatePortion(string str) => new Portion(str);

        public IPortion CreatePortion(IPortion portion) => Portion.Copy(portion);
    }

    /// <summary>
    /// What two character formats share: every property a format keeps, the highlight colour
    /// included (<see cref="BasePortionFormat.CopyTo"/> copies them).
    /// </summary>
    internal static class CharacterFormat
    {
        internal static Color Highlight(BasePortionFormat format) => format.HighlightColor.Color;

        internal static void SetHighlight(BasePortionFormat format, Color color) =>
            format.HighlightColor.Color = color;

        internal static float FontHeight(BasePortionFormat format) =>
            float.IsNaN(format.FontHeight) ? BasePortionFormatEffectiveData.DefaultFontHeight : format.FontHeight;

        internal static bool Same(BasePortionFormat a, BasePortionFormat b) => Values(a).SequenceEqual(Values(b)) && a.SameLines(b);

        private static object[] Values(BasePortionFormat f) => new object[]
        {
            f.FillKey(false), f.EffectKey, Highlight(f), f.FillKey(true),
            f.FontBold, f.FontItalic, f.Kumimoji, f.NormaliseHeight, f.ProofDisabled, f.FontUnderline, f.TextCapType,
            f.StrikethroughType, f.IsHardUnderlineLine, f.IsHardUnderlineFill, f.FontHeight, f.LatinFont,
            f.EastAsianFont, f.ComplexScriptFont, f.SymbolFont, f.Escapement, f.KerningMinimalSize, f.LanguageId,
            f.AlternativeLanguageId, f.Spacing,
        };
    }
}
