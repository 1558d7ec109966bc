namespace Zelkor.Zeduva
{
    /// <summary>The formatting of a text frame as a whole. What it does not say is left undefined
    /// (the flags and kinds NOT_DEFINED, the margins and the column spacing NaN, no column count),
    /// so that the effective view can tell it from a value that was set. Its text style is its own,
    /// made on first read. A format of a frame on a slide belongs to that slide and its
    /// presentation; a free-standing one to neither.</summary>
    public partial class TextFrameFormat : PVIObject, ISlideComponent, IPresentationComponent, ITextFrameFormat,
                                           Charts.IChartTextBlockFormat
    {
        [MadeOnRead] private TextStyle textStyle;

        public TextFrameFormat()
        {
        }

        public ITextStyle TextStyle => textStyle ??= MadeOnRead.Made(() => new TextStyle(this));

        [MadeOnRead] private ThreeDFormat threeDFormat;

        /// <summary>The 3-D look of the text, made on first read.</summary>
        public IThreeDFormat ThreeDFormat => threeDFormat ??= MadeOnRead.Made(() => new ThreeDFormat(this));

        public double MarginLeft { get; set; } = double.NaN;

        public double MarginRight { get; set; } = double.NaN;

        public double MarginTop { get; set; } = double.NaN;

        public double MarginBottom { get; set; } = double.NaN;

        public NullableBool WrapText { get; set; } = NullableBool.NOT_DEFINED;

        public TextAnchorType AnchoringType { get; set; } = TextAnchorType.NOT_DEFINED;

        public NullableBool CenterText { get; set; } = NullableBool.NOT_DEFINED;

        public TextVerticalType TextVerticalType { get; set; } = TextVerticalType.NOT_DEFINED;

        public TextAutofitType AutofitType { get; set; } = TextAutofitType.NOT_DEFINED;

        /// <summary>The number of columns; 0 leaves it to the effective view.</summary>
        public int ColumnCount { get; set; }

        public double ColumnSpacing { get; set; } = double.NaN;

        public float RotationAngle { get; set; }

        public TextShapeType Transform { get; set; } = TextShapeType.NOT_DEFINED;

        public bool KeepTextFlat { get; set; }

        /// <summary>The values in effect for this format, read now.</summary>
        public ITextFrameFormatEffectiveData GetEffective() => new TextFrameFormatEffectiveData(this);

        /// <summary>Gives another frame format what this one says, its text style as a copy; by hand,
        /// for the other keeps itself, its owner and its text style, which others may hold.</summary>
        internal void CopyTo(TextFrameFormat target)
        {
            (target.MarginLeft, target.MarginRight, target.MarginTop, target.MarginBottom) =
                (MarginLeft, MarginRight, MarginTop, MarginBottom);
            (target.WrapText, target.AnchoringType, target.CenterText, target.TextVerticalType, target.AutofitType) =
                (WrapText, AnchoringType, CenterText, TextVerticalType, AutofitType);
            (target.ColumnCount, target.ColumnSpacing, target.RotationAngle, target.Transform, target.KeepTextFlat) =
                (ColumnCount, ColumnSpacing, RotationAngle, Transform, KeepTextFlat);
            target.threeDFormat = threeDFormat?.CopyFor(target);
            if (textStyle is TextStyle style && target.TextStyle is TextStyle into) style.CopyTo(into);
        }
    }

    /// <summary>The text-frame formatting in effect: what the format says, and where it says nothing,
    /// the defaults of a text frame (margins of 7.2 points left and right and 3.6 points top and
    /// bottom, wrapped, anchored at the top, not centred, horizontal, no autofit, one column with
    /// no spacing).</summary>
    public class TextFrameFormatEffectiveData : ITextFrameFormatEffectiveData
    {
        public const double DefaultSideMargin = 7.2;
        public const double DefaultEndMargin = 3.6;

        public TextFrameFormatEffectiveData(ITextFrameFormat format)
        {
            TextStyle = format.TextStyle?.GetEffective();
            MarginLeft = Or(format.MarginLeft, DefaultSideMargin);
            MarginRight = Or(format.MarginRight, DefaultSideMargin);
            MarginTop = Or(format.MarginTop, DefaultEndMargin);
            MarginBottom = Or(format.MarginBottom, DefaultEndMargin);
            WrapText = format.WrapText != NullableBool.FALSE;
            AnchoringType = format.AnchoringType == TextAnchorType.NOT_DEFINED ? TextAnchorType.TOP : format.AnchoringType;
            CenterText = format.CenterText == NullableBool.TRUE;
            TextVerticalType = format.TextVerticalType == TextVerticalType.NOT_DEFINED
                ? TextVerticalType.HORIZONTAL : format.TextVerticalType;
            AutofitType = format.AutofitType == TextAutofitType.NOT_DEFINED ? TextAutofitType.NONE : format.AutofitType;
            ColumnCount = format.ColumnCount > 0 ? format.ColumnCount : 1;
            ColumnSpacing = (float)Or(format.ColumnSpacing, 0);
        }

        private static double Or(double value, double otherwise) => double.IsNaN(value) ? otherwise : value;

        public ITextStyleEffectiveData TextStyle { get; }
        public double MarginLeft { get; }
        public double MarginRight { get; }
        public double MarginTop { get; }
        public double MarginBottom { get; }
        public bool WrapText { get; }
        public TextAnchorType AnchoringType { get; }
        public bool CenterText { get; }
        public TextVerticalType TextVerticalType { get; }
        public TextAutofitType AutofitType { get; }
        public int ColumnCount { get; }
        public float ColumnSpacing { get; }
    }
}
