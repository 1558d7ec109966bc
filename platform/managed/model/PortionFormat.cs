using System.Drawing;

namespace Zelkor.Zeduva
{
    /// <summary>The character formatting of a run of text. What it does not say is left undefined
    /// (the flags and kinds NOT_DEFINED, the sizes NaN, the languages and fonts null), so that the
    /// effective view can tell it from a value that was set.</summary>
    public partial class BasePortionFormat : PVIObject, IBasePortionFormat
    {
        private LineFormat lineFormat, underlineLineFormat;

        /// <summary>The line of the characters' outline, made on first read.</summary>
        public ILineFormat LineFormat => lineFormat ??= new LineFormat(this);

        private FillFormat fillFormat, underlineFillFormat;

        /// <summary>The fill of the characters, made on first read.</summary>
        public IFillFormat FillFormat => fillFormat ??= new FillFormat(this);

        private EffectFormat effectFormat;

        /// <summary>The effects of the characters, made on first read.</summary>
        public IEffectFormat EffectFormat => effectFormat ??= new EffectFormat(this);

        private IColorFormat highlightColor;

        public IColorFormat HighlightColor => highlightColor ??= new ColorFormat { Owner = this };

        /// <summary>The line of the underline, made on first read.</summary>
        public ILineFormat UnderlineLineFormat => underlineLineFormat ??= new LineFormat(this);

        /// <summary>The fill of the underline, made on first read.</summary>
        public IFillFormat UnderlineFillFormat => underlineFillFormat ??= new FillFormat(this);

        /// <summary>Gives another character format copies of the fills, lines and effects that this one has made.</summary>
        internal void CopyFillsTo(BasePortionFormat target)
        {
            target.effectFormat = effectFormat?.CopyFor(target);
            target.fillFormat = fillFormat?.CopyFor(target);
            target.underlineFillFormat = underlineFillFormat?.CopyFor(target);
            target.lineFormat = lineFormat?.CopyFor(target);
            target.underlineLineFormat = underlineLineFormat?.CopyFor(target);
        }

        /// <summary>Whether another character format's lines say what this one's do (a line not made
        /// yet says what a new one does).</summary>
        internal bool SameLines(BasePortionFormat other) =>
            (lineFormat ?? new LineFormat(this)).Says(other.lineFormat)
            && (underlineLineFormat ?? new LineFormat(this)).Says(other.underlineLineFormat);

        /// <summary>What a fill says, for telling equal formats apart (a fill not made yet says what a
        /// new one does).</summary>
        internal string EffectKey => Zeduva.EffectFormat.Key(effectFormat);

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

        public float FontHeight { get; set; } = float.NaN;

        public IFontData LatinFont { get; set; }

        public IFontData EastAsianFont { get; set; }

        public IFontData ComplexScriptFont { get; set; }

        public IFontData SymbolFont { get; set; }

        public float Escapement { get; set; } = float.NaN;

        public float KerningMinimalSize { get; set; } = float.NaN;

        public string LanguageId { get; set; }

        public string AlternativeLanguageId { get; set; }

        public float Spacing { get; set; } = float.NaN;

        /// <summary>The values in effect for this format alone, read now.</summary>
        public IBasePortionFormatEffectiveData GetEffective() => new BasePortionFormatEffectiveData(this);
    }

    /// <summary>The character formatting in effect: what the format says, and where it says
    /// nothing, the defaults of plain text (not bold, no underline, 18 points, no spacing, en-US,
    /// the Latin, East Asian and complex-script faces of the theme's minor fonts).</summary>
    public class BasePortionFormatEffectiveData : IBasePortionFormatEffectiveData
    {
        public const float DefaultFontHeight = 18f;
        public const string DefaultLanguageId = "en-US";

        public BasePortionFormatEffectiveData() : this(new BasePortionFormat())
        {
        }

        public BasePortionFormatEffectiveData(IBasePortionFormat format)
        {
            LineFormat = format.LineFormat?.GetEffective();
            FillFormat = format.FillFormat?.GetEffective();
            EffectFormat = format.EffectFormat?.GetEffective();
            HighlightColor = format.HighlightColor?.Color ?? Color.Empty;
            FontBold = format.FontBold == NullableBool.TRUE;
            FontItalic = format.FontItalic == NullableBool.TRUE;
            Kumimoji = format.Kumimoji == NullableBool.TRUE;
            NormaliseHeight = format.NormaliseHeight == NullableBool.TRUE;
            ProofDisabled = format.ProofDisabled == NullableBool.TRUE;
            FontUnderline = format.FontUnderline == TextUnderlineType.NOT_DEFINED ? TextUnderlineType.NONE : format.FontUnderline;
            TextCapType = format.TextCapType == TextCapType.NOT_DEFINED ? TextCapType.NONE : format.TextCapType;
            StrikethroughType = format.StrikethroughType == TextStrikethroughType.NOT_DEFINED
                ? TextStrikethroughType.NONE : format.StrikethroughType;
            IsHardUnderlineLine = format.IsHardUnderlineLine == NullableBool.TRUE;
            IsHardUnderlineFill = format.IsHardUnderlineFill == NullableBool.TRUE;
            UnderlineLineFormat = format.UnderlineLineFormat?.GetEffective();
            UnderlineFillFormat = format.UnderlineFillFormat?.GetEffective();
            FontHeight = Or(format.FontHeight, DefaultFontHeight);
            LatinFont = format.LatinFont ?? ThemeFont.MinorLatin;
            EastAsianFont = format.EastAsianFont ?? ThemeFont.MinorEastAsian;
            ComplexScriptFont = format.ComplexScriptFont ?? ThemeFont.MinorComplexScript;
            SymbolFont = format.SymbolFont;
            Escapement = Or(format.Escapement, 0f);
            KerningMinimalSize = Or(format.KerningMinimalSize, 0f);
            LanguageId = format.LanguageId ?? DefaultLanguageId;
            AlternativeLanguageId = format.AlternativeLanguageId ?? "";
            Spacing = Or(format.Spacing, 0f);
        }

        private static float Or(float value, float fallback) => float.IsNaN(value) ? fallback : value;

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
    /// complex-script text.</summary>
    public sealed class ThemeFont : IFontData
    {
        public static readonly ThemeFont MinorLatin = new ThemeFont("+mn-lt");
        public static readonly ThemeFont MinorEastAsian = new ThemeFont("+mn-ea");
        public static readonly ThemeFont MinorComplexScript = new ThemeFont("+mn-cs");

        public ThemeFont(string reference) => Reference = reference;

        public string Reference { get; }

        public string FontName => Reference;

        public string GetFontName(Theme.IThemeEffectiveData theme) => Reference;

        public override string ToString() => Reference;
    }

    /// <summary>The character formatting of a portion of slide text: the base's character
    /// properties, a bookmark, the smart-tag flag, and the click and mouse-over hyperlinks, which
    /// its hyperlink manager sets and removes.</summary>
    public partial class PortionFormat : BasePortionFormat, IPortionFormat
    {
        private IHyperlinkManager hyperlinkManager;

        public string BookmarkId { get; set; }

        public bool SmartTagClean { get; set; } = true;

        public IHyperlink HyperlinkClick { get; set; }

        public IHyperlink HyperlinkMouseOver { get; set; }

        public IHyperlinkManager HyperlinkManager => hyperlinkManager ??= new HyperlinkManager(this);

        public IBasePortionFormat AsIBasePortionFormat => this;

        public IHyperlinkContainer AsIHyperlinkContainer => this;

        /// <summary>The values in effect for this format alone, read now.</summary>
        public new IPortionFormatEffectiveData GetEffective() => new PortionFormatEffectiveData(this);
    }

    /// <summary>The portion formatting in effect: the base's values, the bookmark (empty where
    /// none is set), the smart-tag flag and the hyperlinks of the format.</summary>
    public class PortionFormatEffectiveData : BasePortionFormatEffectiveData, IPortionFormatEffectiveData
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
