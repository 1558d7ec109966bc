using System;
using System.Collections.Generic;
using System.Drawing;
using System.Linq;

namespace Zelkor.Zeduva
{
    /// <summary>The character formatting of a run of text. What it does not say is left undefined
    /// (the flags and kinds NOT_DEFINED, the sizes NaN, the languages and fonts null), so that the
    /// effective view can tell it from a value that was set.</summary>
    public partial class BasePortionFormat : PVIObject, IBasePortionFormat
    {
        [MadeOnRead] private LineFormat lineFormat, underlineLineFormat;

        /// <summary>The line of the characters' outline, made on first read.</summary>
        public ILineFormat LineFormat => lineFormat ?? MadeOnRead.Part(this, ref lineFormat, () => new LineFormat(this));

        [MadeOnRead] private FillFormat fillFormat, underlineFillFormat;

        /// <summary>The fill of the characters, made on first read.</summary>
        public IFillFormat FillFormat => fillFormat ?? MadeOnRead.Part(this, ref fillFormat, () => new FillFormat(this));

        [MadeOnRead] private EffectFormat effectFormat;

        /// <summary>The effects of the characters, made on first read.</summary>
        public IEffectFormat EffectFormat => effectFormat ?? MadeOnRead.Part(this, ref effectFormat, () => new EffectFormat(this));

        [MadeOnRead] private IColorFormat highlightColor;

        public IColorFormat HighlightColor =>
            highlightColor ?? MadeOnRead.Part(this, ref highlightColor, () => new ColorFormat { Owner = this });

        /// <summary>The line of the underline, made on first read.</summary>
        public ILineFormat UnderlineLineFormat =>
            underlineLineFormat ?? MadeOnRead.Part(this, ref underlineLineFormat, () => new LineFormat(this));

        /// <summary>The fill of the underline, made on first read.</summary>
        public IFillFormat UnderlineFillFormat =>
            underlineFillFormat ?? MadeOnRead.Part(this, ref underlineFillFormat, () => new FillFormat(this));

        /// <summary>Gives another character format every property this one keeps, its fills, lines,
        /// effects and highlight colour as copies, and where both are a run's kind of format copies
        /// of its hyperlinks (see <see cref="PortionFormat.GiveHyperlinksTo"/>) unless `links` says
        /// not; by hand, for the other keeps itself and its owner, which is why this is no deep copy.
        /// Each value goes as this one holds it, one that its setter refuses a caller too (a font
        /// height that a deck saved before the rule holds, see <see cref="Copying.IsCarrying"/>).</summary>
        internal void CopyTo(BasePortionFormat target, bool links = true)
        {
            using var carried = Copying.Carrying();
            if (links && this is PortionFormat own && target is PortionFormat into) own.GiveHyperlinksTo(into);
            Parts.Store(target, ref target.effectFormat, effectFormat?.CopyFor(target));
            Parts.Store(target, ref target.fillFormat, fillFormat?.CopyFor(target));
            Parts.Store(target, ref target.underlineFillFormat, underlineFillFormat?.CopyFor(target));
            Parts.Store(target, ref target.lineFormat, lineFormat?.CopyFor(target));
            Parts.Store(target, ref target.underlineLineFormat, underlineLineFormat?.CopyFor(target));
            target.HighlightColor.CopyFrom(HighlightColor);
            (target.FontBold, target.FontItalic, target.Kumimoji, target.NormaliseHeight, target.ProofDisabled) =
                (FontBold, FontItalic, Kumimoji, NormaliseHeight, ProofDisabled);
            (target.FontUnderline, target.TextCapType, target.StrikethroughType) = (FontUnderline, TextCapType, StrikethroughType);
            (target.IsHardUnderlineLine, target.IsHardUnderlineFill, target.FontHeight) = (IsHardUnderlineLine, IsHardUnderlineFill, FontHeight);
            (target.LatinFont, target.EastAsianFont, target.ComplexScriptFont, target.SymbolFont) =
                (LatinFont, EastAsianFont, ComplexScriptFont, SymbolFont);
            (target.Escapement, target.KerningMinimalSize, target.LanguageId, target.AlternativeLanguageId, target.Spacing) =
                (Escapement, KerningMinimalSize, LanguageId, AlternativeLanguageId, Spacing);
        }

        /// <summary>Gives another character format copies of the fills, lines, effects and highlight
        /// colour that this one says anything of (a fill of a kind, a line or effects unlike a new
        /// one's, a highlight colour), leaving its others as they are.</summary>
        internal void GiveSetPartsTo(BasePortionFormat target)
        {
            if (SetFill(false) != null) Parts.Store(target, ref target.fillFormat, fillFormat.CopyFor(target));
            if (SetFill(true) != null) Parts.Store(target, ref target.underlineFillFormat, underlineFillFormat.CopyFor(target));
            if (SetLine(false) != null) Parts.Store(target, ref target.lineFormat, lineFormat.CopyFor(target));
            if (SetLine(true) != null) Parts.Store(target, ref target.underlineLineFormat, underlineLineFormat.CopyFor(target));
            if (SetEffects() != null) Parts.Store(target, ref target.effectFormat, effectFormat.CopyFor(target));
            if (highlightColor != null && !highlightColor.Color.IsEmpty) target.HighlightColor.CopyFrom(highlightColor);
        }

        /// <summary>Gives another character format each setting that this one says (a flag or kind
        /// that is not NOT_DEFINED, a size that is a number, a font or language that is named),
        /// leaving its others as they are; each as this one holds it, as <see cref="CopyTo"/> gives it.</summary>
        internal void GiveSaidTo(IBasePortionFormat target)
        {
            using var carried = Copying.Carrying();
            if (FontBold != NullableBool.NOT_DEFINED) target.FontBold = FontBold;
            if (FontItalic != NullableBool.NOT_DEFINED) target.FontItalic = FontItalic;
            if (Kumimoji != NullableBool.NOT_DEFINED) target.Kumimoji = Kumimoji;
            if (NormaliseHeight != NullableBool.NOT_DEFINED) target.NormaliseHeight = NormaliseHeight;
            if (ProofDisabled != NullableBool.NOT_DEFINED) target.ProofDisabled = ProofDisabled;
            if (IsHardUnderlineLine != NullableBool.NOT_DEFINED) target.IsHardUnderlineLine = IsHardUnderlineLine;
            if (IsHardUnderlineFill != NullableBool.NOT_DEFINED) target.IsHardUnderlineFill = IsHardUnderlineFill;
            if (FontUnderline != TextUnderlineType.NOT_DEFINED) target.FontUnderline = FontUnderline;
            if (TextCapType != TextCapType.NOT_DEFINED) target.TextCapType = TextCapType;
            if (StrikethroughType != TextStrikethroughType.NOT_DEFINED) target.StrikethroughType = StrikethroughType;
            if (!float.IsNaN(FontHeight)) target.FontHeight = FontHeight;
            if (!float.IsNaN(Escapement)) target.Escapement = Escapement;
            if (!float.IsNaN(KerningMinimalSize)) target.KerningMinimalSize = KerningMinimalSize;
            if (!float.IsNaN(Spacing)) target.Spacing = Spacing;
            if (LatinFont != null) target.LatinFont = LatinFont;
            if (EastAsianFont != null) target.EastAsianFont = EastAsianFont;
            if (ComplexScriptFont != null) target.ComplexScriptFont = ComplexScriptFont;
            if (SymbolFont != null) target.SymbolFont = SymbolFont;
            if (LanguageId != null) target.LanguageId = LanguageId;
            if (AlternativeLanguageId != null) target.AlternativeLanguageId = AlternativeLanguageId;
        }

        /// <summary>Whether another character format's lines say what this one's do (a line not made
        /// yet says what a new one does).</summary>
        internal bool SameLines(BasePortionFormat other) =>
            (lineFormat ?? new LineFormat(this)).Says(other.lineFormat)
            && (underlineLineFormat ?? new LineFormat(this)).Says(other.underlineLineFormat);

        /// <summary>What a fill says, for telling equal formats apart (a fill not made yet says what a
        /// new one does).</summary>
        internal string EffectKey => Zeduva.EffectFormat.Key(effectFormat);

        /// <summary>The fill (of the characters or of the underline) where it says what kind it is, else null.</summary>
        internal IFillFormat SetFill(bool underline) =>
            (underline ? underlineFillFormat : fillFormat) is { FillType: not FillType.NOT_DEFINED } fill ? fill : null;

        /// <summary>The line (of the outline or of the underline) where it is made, else null.</summary>
        internal ILineFormat OwnLine(bool underline) => underline ? underlineLineFormat : lineFormat;

        /// <summary>The fill (of the characters or of the underline) where it is made, else null.</summary>
        internal IFillFormat OwnFill(bool underline) => underline ? underlineFillFormat : fillFormat;

        /// <summary>The effects and the highlight colour where they are made, else null.</summary>
        internal IEffectFormat OwnEffects => effectFormat;

        internal IColorFormat OwnHighlight => highlightColor;

        /// <summary>The line (of the outline or of the underline) where it says anything, else null.</summary>
        internal ILineFormat SetLine(bool underline) =>
            (underline ? underlineLineFormat : lineFormat) is { } line && !line.Says(null) ? line : null;

        /// <summary>The effects where there are any, else null.</summary>
        internal IEffectFormat SetEffects() => EffectKey != "" ? effectFormat : null;

        internal (FillType, Color) FillKey(bool underline) => (underline ? underlineFillFormat : fillFormat) is { } fill
            ? (fill.FillType, FillColors.Of(fill.SolidFillColor))
            : (FillType.NOT_DEFINED, Color.Empty);

        public NullableBool FontBold { get; set; } = NullableBool.NOT_DEFINED;

        public NullableBool FontItalic { get; set; } = NullableBool.NOT_DEFINED;

        public NullableBool Kumimoji { get; set; } = NullableBool.NOT_DEFINED;

        public NullableBool NormaliseHeight { get; set; } = NullableBool.NOT_DEFINED;

        public NullableBool ProofDisabled { get; set; } = NullableBool.NOT_DEFINED;

        public TextUnderlineType FontUnderline { get; set; } = TextUnderlineType.NOT_DEFINED;

        public TextCapType TextCapType { get; set; } = TextCapType.NOT_DEFINED;

        public TextStrikethroughType StrikethroughType { get; set; } = TextStrikethroughType.NOT_DEFINED;

        public NullableBool IsHardUnderlineLine { get; set; } = NullableBool.NOT_DEFINED;

        public NullableBool IsHardUnderlineFill { get; set; } = NullableBool.NOT_DEFINED;

        public float FontHeight { get; set => field = Charts.ChartNumbers.NotNegative(value, "A font height"); } = float.NaN;

        public IFontData LatinFont { get; set => Parts.Store(this, ref field, value); }

        public IFontData EastAsianFont { get; set => Parts.Store(this, ref field, value); }

        public IFontData ComplexScriptFont { get; set => Parts.Store(this, ref field, value); }

        public IFontData SymbolFont { get; set => Parts.Store(this, ref field, value); }

        public float Escapement { get; set; } = float.NaN;

        public float KerningMinimalSize { get; set; } = float.NaN;

        public string LanguageId { get; set; }

        public string AlternativeLanguageId { get; set; }

        public float Spacing { get; set; } = float.NaN;

        /// <summary>The values in effect for this format alone, read now.</summary>
        public IBasePortionFormatEffectiveData GetEffective()
        {
            using (MadeOnRead.Viewing()) return new BasePortionFormatEffectiveData(this);
        }
    }

    /// <summary>The character formatting in effect: what the format says; where it says nothing,
    /// what the formats it inherits from say (for the format of a portion, see
    /// <see cref="PortionFormat.Inherited"/>), the text colour it inherits as its fill; and where
    /// none says anything, the defaults of plain text (not bold, no underline, 18 points, no
    /// spacing, en-US, the Latin, East Asian and complex-script faces of the theme's minor fonts).
    /// A theme font stands for the face that the theme in effect where the text lies gives it.</summary>
    public partial class BasePortionFormatEffectiveData : IBasePortionFormatEffectiveData
    {
        public const float DefaultFontHeight = 18f;
        public const string DefaultLanguageId = "en-US";

        public BasePortionFormatEffectiveData() : this(new BasePortionFormat())
        {
        }

        public BasePortionFormatEffectiveData(IBasePortionFormat format)
        {
            // One theme for the faces and the text colour: the one in effect where the text lies, a
            // chart's own for the text of a chart.
            var theme = Theme.Theme.At(format);
            var (inherited, colored) = (format as PortionFormat)?.Inherited() ?? (new List<IBasePortionFormat>(), false);
            Color? textColor = colored ? TextColor(theme) : null;
            var formats = new List<IBasePortionFormat> { format };
            formats.AddRange(inherited);
            T First<T>(Func<IBasePortionFormat, T> read, Func<T, bool> says, T otherwise) => InEffect.First(formats, read, says, otherwise);
            bool Flag(Func<IBasePortionFormat, NullableBool> read) =>
                InEffect.Kind(formats, read, NullableBool.NOT_DEFINED, NullableBool.FALSE) == NullableBool.TRUE;
            float Size(Func<IBasePortionFormat, float> read, float fallback) => InEffect.Number(formats, read, fallback);
            T Kind<T>(Func<IBasePortionFormat, T> read, T notDefined, T none) where T : struct, Enum =>
                InEffect.Kind(formats, read, notDefined, none);

            LineFormat = Line(formats, false);
            FillFormat = Fill(formats, false, textColor);
            EffectFormat = formats.Select(f => f is BasePortionFormat own ? own.SetEffects() : f.EffectFormat)
                                  .FirstOrDefault(e => e != null)?.GetEffective()
                           ?? (format is BasePortionFormat first ? first.OwnEffects?.GetEffective() ?? Unsaid.Effects
                                                                 : format.EffectFormat?.GetEffective());
            HighlightColor = First(f => (f is BasePortionFormat own ? own.OwnHighlight : f.HighlightColor)?.Color ?? Color.Empty,
                                   color => !color.IsEmpty, Color.Empty);
            FontBold = Flag(f => f.FontBold);
            FontItalic = Flag(f => f.FontItalic);
            Kumimoji = Flag(f => f.Kumimoji);
            NormaliseHeight = Flag(f => f.NormaliseHeight);
            ProofDisabled = Flag(f => f.ProofDisabled);
            FontUnderline = Kind(f => f.FontUnderline, TextUnderlineType.NOT_DEFINED, TextUnderlineType.NONE);
            TextCapType = Kind(f => f.TextCapType, TextCapType.NOT_DEFINED, TextCapType.NONE);
            StrikethroughType = Kind(f => f.StrikethroughType, TextStrikethroughType.NOT_DEFINED, TextStrikethroughType.NONE);
            IsHardUnderlineLine = Flag(f => f.IsHardUnderlineLine);
            IsHardUnderlineFill = Flag(f => f.IsHardUnderlineFill);
            UnderlineLineFormat = Line(formats, true);
            UnderlineFillFormat = Fill(formats, true, null);
            FontHeight = Size(f => f.FontHeight, DefaultFontHeight);
            LatinFont = theme.Face(First(f => f.LatinFont, font => font != null, ThemeFont.MinorLatin));
            EastAsianFont = theme.Face(First(f => f.EastAsianFont, font => font != null, ThemeFont.MinorEastAsian));
            ComplexScriptFont = theme.Face(First(f => f.ComplexScriptFont, font => font != null, ThemeFont.MinorComplexScript));
            SymbolFont = First(f => f.SymbolFont, font => font != null, null);
            Escapement = Size(f => f.Escapement, 0f);
            KerningMinimalSize = Size(f => f.KerningMinimalSize, 0f);
            LanguageId = First(f => f.LanguageId, id => id != null, DefaultLanguageId);
            AlternativeLanguageId = First(f => f.AlternativeLanguageId, id => id != null, "");
            Spacing = Size(f => f.Spacing, 0f);
        }

        /// <summary>The colour that text takes from a theme: the first dark colour of its colour
        /// scheme; of the default theme where no colour scheme applies.</summary>
        private static Color TextColor(Theme.ThemeSchemes theme) =>
            theme.Colors is { } colors ? colors.Dark1?.Color ?? default : ColorTables.OfScheme(SchemeColor.TEXT1).Value.ToColor();

        /// <summary>What the line, fill and effects of a character format that it has not made show
        /// in effect: the same for every format, for they say nothing.</summary>
        private static readonly (ILineFormatEffectiveData Line, IFillFormatEffectiveData Fill, IEffectFormatEffectiveData Effects)
            Unsaid = UnsaidViews();

        private static (ILineFormatEffectiveData, IFillFormatEffectiveData, IEffectFormatEffectiveData) UnsaidViews()
        {
            var format = new BasePortionFormat();
            using (MadeOnRead.Viewing())
                return (format.LineFormat.GetEffective(), format.FillFormat.GetEffective(), format.EffectFormat.GetEffective());
        }

        /// <summary>The view of the first line of the formats that says anything, else of the first
        /// format's.</summary>
        private static ILineFormatEffectiveData Line(List<IBasePortionFormat> formats, bool underline)
        {
            var said = formats.Select(f => f is BasePortionFormat own ? own.SetLine(underline) : underline ? f.UnderlineLineFormat : f.LineFormat)
                              .FirstOrDefault(line => line != null);
            if (said != null) return said.GetEffective();
            if (formats[0] is BasePortionFormat first) return first.OwnLine(underline)?.GetEffective() ?? Unsaid.Line;
            return (underline ? formats[0].UnderlineLineFormat : formats[0].LineFormat)?.GetEffective();
        }

        /// <summary>The first fill of the formats that says its kind; else a solid fill of the text
        /// colour where there is one, else the first format's fill.</summary>
        private static IFillFormatEffectiveData Fill(List<IBasePortionFormat> formats, bool underline, Color? textColor)
        {
            var fill = formats.Select(f => f is BasePortionFormat own ? own.SetFill(underline)
                                           : underline ? f.UnderlineFillFormat : f.FillFormat)
                              .FirstOrDefault(set => set != null && set.FillType != FillType.NOT_DEFINED);
            if (fill != null) return fill.GetEffective();
            if (textColor is Color color) return new FillFormatEffectiveData(color);
            if (formats[0] is BasePortionFormat first) return first.OwnFill(underline)?.GetEffective() ?? Unsaid.Fill;
            return (underline ? formats[0].UnderlineFillFormat : formats[0].FillFormat)?.GetEffective();
        }

        public ILineFormatEffectiveData LineFormat { get; }
        public IFillFormatEffectiveData FillFormat { get; }
        public IEffectFormatEffectiveData EffectFormat { get; }
        public Color HighlightColor { get; }
        public ILineFormatEffectiveData UnderlineLineFormat { get; }
        public IFillFormatEffectiveData UnderlineFillFormat { get; }
        public bool FontBold { get; }
        public bool FontItalic { get; }
        public bool Kumimoji { get; }
        public bool NormaliseHeight { get; }
        public bool ProofDisabled { get; }
        public TextUnderlineType FontUnderline { get; }
        public TextCapType TextCapType { get; }
        public TextStrikethroughType StrikethroughType { get; }
        public bool SmartTagClean { get; protected init; } = true;
        public bool IsHardUnderlineLine { get; }
        public bool IsHardUnderlineFill { get; }
        public float FontHeight { get; }
        public IFontData LatinFont { get; }
        public IFontData EastAsianFont { get; }
        public IFontData ComplexScriptFont { get; }
        public IFontData SymbolFont { get; }
        public float Escapement { get; }
        public float KerningMinimalSize { get; }
        public string LanguageId { get; }
        public string AlternativeLanguageId { get; }
        public float Spacing { get; }
    }

    /// <summary>A face that text takes from its theme's font scheme, known by its reference:
    /// "+mn-lt", "+mn-ea" and "+mn-cs" are the minor (body) fonts of Latin, East Asian and
    /// complex-script text (see <see cref="Theme.ThemeFonts"/>). Its name in a theme is the face
    /// that the theme's font scheme gives it, else the reference.</summary>
    public sealed partial class ThemeFont : IFontData
    {
        public static readonly ThemeFont MinorLatin = new ThemeFont("+mn-lt");
        public static readonly ThemeFont MinorEastAsian = new ThemeFont("+mn-ea");
        public static readonly ThemeFont MinorComplexScript = new ThemeFont("+mn-cs");

        public ThemeFont(string reference) => Reference = reference;

        public string Reference { get; }

        public string FontName => Reference;

        public string GetFontName(Theme.IThemeEffectiveData theme) => FontData.NameIn(this, theme);

        public override string ToString() => Reference;
    }

    /// <summary>The character formatting of a portion of slide text: the base's character
    /// properties, a bookmark, the smart-tag flag, and the click and mouse-over hyperlinks, which
    /// its hyperlink manager sets and removes.</summary>
    public partial class PortionFormat : BasePortionFormat, IPortionFormat
    {
        [MadeOnRead] private IHyperlinkManager hyperlinkManager;

        public string BookmarkId { get; set; }

        public bool SmartTagClean { get; set; } = true;

        private IHyperlink hyperlinkClick, hyperlinkMouseOver;

        /// <summary>The hyperlinks of the text: a link to a slide is to one of the text's
        /// presentation (see <see cref="Bringing.Linkable"/>). A link replaced or removed lets go
        /// of the sound it played, and lies with a holder that still holds it, as the store tells
        /// (see <see cref="Parts.Store"/>).</summary>
        public IHyperlink HyperlinkClick
        {
            get => hyperlinkClick;
            set => Parts.Store(this, ref hyperlinkClick, Bringing.Linkable(value, Owners.PresentationOf(this), "value"));
        }

        public IHyperlink HyperlinkMouseOver
        {
            get => hyperlinkMouseOver;
            set => Parts.Store(this, ref hyperlinkMouseOver, Bringing.Linkable(value, Owners.PresentationOf(this), "value"));
        }

        public IHyperlinkManager HyperlinkManager =>
            hyperlinkManager ?? Parts.Store(this, ref hyperlinkManager, MadeOnRead.Made(() => new HyperlinkManager(this)));

        /// <summary>Gives another format copies of this one's click and mouse-over hyperlinks, which
        /// lie with it, in place of its own (none where this one has none): a copy leads where the
        /// hyperlink leads and plays its sound.</summary>
        internal void GiveHyperlinksTo(PortionFormat target)
        {
            if (hyperlinkClick != null || target.hyperlinkClick != null) target.HyperlinkClick = CopyOf(hyperlinkClick, target);
            if (hyperlinkMouseOver != null || target.hyperlinkMouseOver != null)
                target.HyperlinkMouseOver = CopyOf(hyperlinkMouseOver, target);
        }

        private static IHyperlink CopyOf(IHyperlink link, PortionFormat target) => link is Hyperlink own ? own.CopyFor(target) : link;

        /// <summary>The portion whose format this is, or null.</summary>
        internal Portion Run => Owner as Portion;

        /// <summary>
        /// What the characters of a portion inherit where its format says nothing, nearest first:
        /// the default character format of its paragraph's format, then along what that format
        /// inherits from (see <see cref="ParagraphFormat.Inherited"/>) the default character format
        /// of each, after the format of the first portion of a base placeholder's paragraph; and
        /// (told by the flag) the text colour of the theme in effect where the text lies (see
        /// <see cref="Theme.Theme.At"/>). The default character format of a paragraph inherits the
        /// same but itself. A format of neither inherits nothing. Without `making`, the formats
        /// not made yet are left out rather than made (see <see cref="ParagraphFormat.Inherited"/>):
        /// they say nothing.
        /// </summary>
        internal (List<IBasePortionFormat> Formats, bool TextColor) Inherited(bool making = true)
        {
            var formats = new List<IBasePortionFormat>();
            var paragraph = Run?.Owner?.Paragraph ?? (Owner as ParagraphFormat)?.Owner as Paragraph;
            if (paragraph == null) return (formats, false);
            var inherited = ParagraphFormat.Inherited(paragraph, making);
            if (Run != null) return (RunsInherit(paragraph, inherited, making), true);
            formats.AddRange(CharactersOf(inherited, making));
            return (formats, true);
        }

        /// <summary>What the characters of each run of the paragraph inherit (see <see cref="Inherited"/>),
        /// from what the paragraph's format inherits (as <see cref="ParagraphFormat.Inherited"/> gives it).</summary>
        internal static List<IBasePortionFormat> RunsInherit(Paragraph paragraph, List<(IParagraphFormat Format, IBasePortionFormat Run)> inherited,
                                                             bool making)
        {
            var formats = new List<IBasePortionFormat>();
            if (ParagraphFormat.DefaultCharacters(making ? paragraph.ParagraphFormat : paragraph.OwnFormat, making) is { } own) formats.Add(own);
            formats.AddRange(CharactersOf(inherited, making));
            return formats;
        }

        /// <summary>The character formats of paragraph formats that text inherits from, in their
        /// order: for each, the format of the portion that comes with it, then its default (without
        /// `making`, where it is made).</summary>
        internal static IEnumerable<IBasePortionFormat> CharactersOf(IEnumerable<(IParagraphFormat Format, IBasePortionFormat Run)> formats,
                                                                    bool making = true)
        {
            foreach (var (format, run) in formats)
            {
                if (run != null) yield return run;
                if (ParagraphFormat.DefaultCharacters(format, making) is { } characters) yield return characters;
            }
        }

        public IBasePortionFormat AsIBasePortionFormat => this;

        public IHyperlinkContainer AsIHyperlinkContainer => this;

        /// <summary>The values in effect for this format alone, read now.</summary>
        public new IPortionFormatEffectiveData GetEffective()
        {
            using (MadeOnRead.Viewing()) return new PortionFormatEffectiveData(this);
        }
    }

    /// <summary>The portion formatting in effect: the base's values, the bookmark (empty where
    /// none is set), the smart-tag flag and the hyperlinks of the format.</summary>
    public partial class PortionFormatEffectiveData : BasePortionFormatEffectiveData, IPortionFormatEffectiveData
    {
        public PortionFormatEffectiveData(IPortionFormat format) : base(format)
        {
            BookmarkId = format.BookmarkId ?? "";
            SmartTagClean = format.SmartTagClean;
            HyperlinkClick = format.HyperlinkClick;
            HyperlinkMouseOver = format.HyperlinkMouseOver;
        }

        public string BookmarkId { get; }
        public IHyperlink HyperlinkClick { get; }
        public IHyperlink HyperlinkMouseOver { get; }
        public IBasePortionFormatEffectiveData AsIBasePortionFormatEffectiveData => this;
    }
}
