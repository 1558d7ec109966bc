using System;
using System.Collections.Generic;
using System.Linq;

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

        /// <summary>The text style where it is made, else null.</summary>
        internal TextStyle OwnStyle => textStyle;

        public ITextStyle TextStyle => textStyle ?? MadeOnRead.Part(this, ref textStyle, () => new TextStyle(this));

        [MadeOnRead] private ThreeDFormat threeDFormat;

        /// <summary>The 3-D look of the text, made on first read.</summary>
        public IThreeDFormat ThreeDFormat =>
            threeDFormat ?? Parts.Store(this, ref threeDFormat, MadeOnRead.Made(() => new ThreeDFormat(this)));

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
        public ITextFrameFormatEffectiveData GetEffective()
        {
            using (MadeOnRead.Viewing()) return new TextFrameFormatEffectiveData(this);
        }

        /// <summary>This format, then those that the frame format of a placeholder's text takes what
        /// it leaves unsaid from: those of its base placeholders' text frames where they are made,
        /// nearest first (see <see cref="PlaceholderChain"/>); this one alone for any other frame.</summary>
        internal ITextFrameFormat[] Chain() =>
            InEffect.Chain<ITextFrameFormat>(this, (Owner as TextFrame)?.Owner,
                                             shape => ((shape as AutoShape)?.OwnTextFrame as TextFrame)?.OwnFormat);

        /// <summary>Gives another frame format what this one says, its text style as a copy; by hand,
        /// for the other keeps itself, its owner and its text style, which others may hold.</summary>
        internal void CopyTo(TextFrameFormat target)
        {
            using var carried = Copying.Carrying();
            (target.MarginLeft, target.MarginRight, target.MarginTop, target.MarginBottom) =
                (MarginLeft, MarginRight, MarginTop, MarginBottom);
            (target.WrapText, target.AnchoringType, target.CenterText, target.TextVerticalType, target.AutofitType) =
                (WrapText, AnchoringType, CenterText, TextVerticalType, AutofitType);
            (target.ColumnCount, target.ColumnSpacing, target.RotationAngle, target.Transform, target.KeepTextFlat) =
                (ColumnCount, ColumnSpacing, RotationAngle, Transform, KeepTextFlat);
            Parts.Store(target, ref target.threeDFormat, threeDFormat?.CopyFor(target));
            if (textStyle is TextStyle style && target.TextStyle is TextStyle into) style.CopyTo(into);
        }
    }

    /// <summary>The text-frame formatting in effect: what the format says, and where it says nothing,
    /// what the nearest of its base placeholders' frame formats says (for a placeholder's text),
    /// else the defaults of a text frame (margins of 7.2 points left and right and 3.6 points top
    /// and bottom, wrapped, anchored at the top, not centred, horizontal, no autofit, one column
    /// with no spacing).</summary>
    public partial class TextFrameFormatEffectiveData : ITextFrameFormatEffectiveData
    {
        public const double DefaultSideMargin = 7.2;
        public const double DefaultEndMargin = 3.6;

        public TextFrameFormatEffectiveData(ITextFrameFormat format)
        {
            var chain = (format as TextFrameFormat)?.Chain() ?? new[] { format };
            T Said<T>(Func<ITextFrameFormat, T> value, Func<T, bool> says, T otherwise) => InEffect.First(chain, value, says, otherwise);
            double Length(Func<ITextFrameFormat, double> value, double otherwise) => InEffect.Number(chain, value, otherwise);

            // A style not made yet says nothing at any level: one view of a paragraph format that
            // says nothing, where the style would lie, stands for all of them.
            TextStyle = format is TextFrameFormat { OwnStyle: null } own
                ? new TextStyleEffectiveData(new ParagraphFormatEffectiveData(new ParagraphFormat { Owner = own }))
                : format.TextStyle?.GetEffective();
            MarginLeft = Length(f => f.MarginLeft, DefaultSideMargin);
            MarginRight = Length(f => f.MarginRight, DefaultSideMargin);
            MarginTop = Length(f => f.MarginTop, DefaultEndMargin);
            MarginBottom = Length(f => f.MarginBottom, DefaultEndMargin);
            WrapText = Said(f => f.WrapText, v => v != NullableBool.NOT_DEFINED, NullableBool.TRUE) != NullableBool.FALSE;
            AnchoringType = Said(f => f.AnchoringType, v => v != TextAnchorType.NOT_DEFINED, TextAnchorType.TOP);
            CenterText = Said(f => f.CenterText, v => v != NullableBool.NOT_DEFINED, NullableBool.FALSE) == NullableBool.TRUE;
            TextVerticalType = Said(f => f.TextVerticalType, v => v != TextVerticalType.NOT_DEFINED, TextVerticalType.HORIZONTAL);
            AutofitType = Said(f => f.AutofitType, v => v != TextAutofitType.NOT_DEFINED, TextAutofitType.NONE);
            ColumnCount = Said(f => f.ColumnCount, v => v > 0, 1);
            ColumnSpacing = (float)Length(f => f.ColumnSpacing, 0);
        }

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
