using System.Linq;

namespace Zelkor.Zeduva
{
    /// <summary>
    /// How a line is drawn: the outline of a shape, or the line or underline of a run of text. Until
    /// told otherwise it says nothing (the width and miter limit NaN, the styles NOT_DEFINED, no
    /// custom dash pattern, a line fill that says nothing), so that the line in effect can tell it
    /// from a value that was set. It lies where its owner lies. Its sketch format is not kept here.
    /// </summary>
    public partial class LineFormat : PVIObject, ILineFormat, ISlideComponent
    {
        private LineFillFormat fill;
        private float[] customDashPattern;

        internal LineFormat(ISlideComponent owner)
        {
            Owner = owner;
            fill = new LineFillFormat(this);
        }

        public ILineFillFormat FillFormat => fill;

        [MadeOnRead] private SketchFormat sketch;

        public ISketchFormat SketchFormat => sketch ?? MadeOnRead.Part(this, ref sketch, () => new SketchFormat(this));

        public double Width { get; set; } = double.NaN;

        public LineDashStyle DashStyle { get; set; } = LineDashStyle.NOT_DEFINED;

        /// <summary>The format's own pattern (editing its items edits the line); a pattern that is
        /// set is copied in.</summary>
        public float[] CustomDashPattern
        {
            get => customDashPattern;
            set => customDashPattern = (float[])value?.Clone();
        }

        public LineCapStyle CapStyle { get; set; } = LineCapStyle.NOT_DEFINED;

        public LineStyle Style { get; set; } = LineStyle.NOT_DEFINED;

        public LineAlignment Alignment { get; set; } = LineAlignment.NOT_DEFINED;

        public LineJoinStyle JoinStyle { get; set; } = LineJoinStyle.NOT_DEFINED;

        public float MiterLimit { get; set; } = float.NaN;

        public LineArrowheadStyle BeginArrowheadStyle { get; set; } = LineArrowheadStyle.NOT_DEFINED;

        public LineArrowheadStyle EndArrowheadStyle { get; set; } = LineArrowheadStyle.NOT_DEFINED;

        public LineArrowheadWidth BeginArrowheadWidth { get; set; } = LineArrowheadWidth.NOT_DEFINED;

        public LineArrowheadWidth EndArrowheadWidth { get; set; } = LineArrowheadWidth.NOT_DEFINED;

        public LineArrowheadLength BeginArrowheadLength { get; set; } = LineArrowheadLength.NOT_DEFINED;

        public LineArrowheadLength EndArrowheadLength { get; set; } = LineArrowheadLength.NOT_DEFINED;

        public ILineParamSource AsILineParamSource => this;

        /// <summary>True while the line says nothing, its fill included.</summary>
        public bool IsFormatNotDefined => Says(null);

        /// <summary>Whether another line format says the same: the same settings and dash pattern, and
        /// a fill of the same kind, turning and solid colour (null is never equal).</summary>
        public bool Equals(ILineFormat lineFormat) => lineFormat != null && Says(lineFormat);

        /// <summary>The line in effect, read now; a placeholder's outline takes what it does not say
        /// from its base placeholders' (see <see cref="PlaceholderChain"/>).</summary>
        public ILineFormatEffectiveData GetEffective()
        {
            using (MadeOnRead.Viewing())
                return new LineFormatEffectiveData(InEffect.Chain<ILineFormat>(this, Owner, shape => shape.OwnLineFormat));
        }

        /// <summary>Whether the other format says what this one does; null stands for a new format.</summary>
        internal bool Says(ILineFormat other)
        {
            other ??= new LineFormat(null);
            return Settings(this).SequenceEqual(Settings(other))
                && (CustomDashPattern ?? new float[0]).SequenceEqual(other.CustomDashPattern ?? new float[0])
                && FillSays(fill, other.FillFormat);
        }

        private static object[] Settings(ILineFormat f) => new object[]
        {
            f.Width, f.DashStyle, f.CapStyle, f.Style, f.Alignment, f.JoinStyle, f.MiterLimit, f.BeginArrowheadStyle,
            f.EndArrowheadStyle, f.BeginArrowheadWidth, f.EndArrowheadWidth, f.BeginArrowheadLength, f.EndArrowheadLength,
        };

        private static bool FillSays(ILineFillFormat a, ILineFillFormat b) =>
            a.FillType == b.FillType && a.RotateWithShape == b.RotateWithShape
            && FillColors.Of(a.SolidFillColor) == FillColors.Of(b.SolidFillColor);
    }

    /// <summary>The line in effect, read from its format when asked: what the format does not say is
    /// what the first of the formats it inherits from says (a placeholder's base placeholders'
    /// outlines, nearest first; the fill as a whole, by its kind), else a solid, single, centred line
    /// 0.75 points wide with flat caps, round joins, a miter limit of 8 and no arrowheads (medium
    /// ones where their size is not said); its custom dash pattern is a copy, shown only when the
    /// dash style in effect is custom.</summary>
    public partial class LineFormatEffectiveData : ILineFormatEffectiveData
    {
        public const double DefaultWidth = 0.75;
        public const float DefaultMiterLimit = 8f;

        public LineFormatEffectiveData(ILineFormat format) : this(new[] { format }) { }

        /// <summary>The line in effect of the first of the formats, which inherits from the others.</summary>
        internal LineFormatEffectiveData(ILineFormat[] formats)
        {
            var format = formats[0];
            T Kind<T>(System.Func<ILineFormat, T> read, T undefined, T fallback) where T : struct, System.Enum =>
                InEffect.Kind(formats, read, undefined, fallback);
            double Number(System.Func<ILineFormat, double> read, double fallback) => InEffect.Number(formats, read, fallback);
            FillFormat = new LineFillFormatEffectiveData(
                formats.Select(f => f.FillFormat).FirstOrDefault(fill => fill.FillType != FillType.NOT_DEFINED) ?? format.FillFormat);
            SketchFormat = new SketchFormatEffectiveData(format.SketchFormat);
            Width = Number(f => f.Width, DefaultWidth);
            DashStyle = Kind(f => f.DashStyle, LineDashStyle.NOT_DEFINED, LineDashStyle.SOLID);
            CustomDashPattern = DashStyle == LineDashStyle.CUSTOM
                ? (float[])formats.First(f => f.DashStyle != LineDashStyle.NOT_DEFINED).CustomDashPattern?.Clone() : null;
            CapStyle = Kind(f => f.CapStyle, LineCapStyle.NOT_DEFINED, LineCapStyle.FLAT);
            Style = Kind(f => f.Style, LineStyle.NOT_DEFINED, LineStyle.SINGLE);
            Alignment = Kind(f => f.Alignment, LineAlignment.NOT_DEFINED, LineAlignment.CENTER);
            JoinStyle = Kind(f => f.JoinStyle, LineJoinStyle.NOT_DEFINED, LineJoinStyle.ROUND);
            MiterLimit = (float)Number(f => f.MiterLimit, DefaultMiterLimit);
            BeginArrowheadStyle = Kind(f => f.BeginArrowheadStyle, LineArrowheadStyle.NOT_DEFINED, LineArrowheadStyle.NONE);
            EndArrowheadStyle = Kind(f => f.EndArrowheadStyle, LineArrowheadStyle.NOT_DEFINED, LineArrowheadStyle.NONE);
            BeginArrowheadWidth = Kind(f => f.BeginArrowheadWidth, LineArrowheadWidth.NOT_DEFINED, LineArrowheadWidth.MEDIUM);
            EndArrowheadWidth = Kind(f => f.EndArrowheadWidth, LineArrowheadWidth.NOT_DEFINED, LineArrowheadWidth.MEDIUM);
            BeginArrowheadLength = Kind(f => f.BeginArrowheadLength, LineArrowheadLength.NOT_DEFINED, LineArrowheadLength.MEDIUM);
            EndArrowheadLength = Kind(f => f.EndArrowheadLength, LineArrowheadLength.NOT_DEFINED, LineArrowheadLength.MEDIUM);
        }

        public ILineFillFormatEffectiveData FillFormat { get; }
        public ISketchFormatEffectiveData SketchFormat { get; }
        public double Width { get; }
        public LineDashStyle DashStyle { get; }
        public float[] CustomDashPattern { get; }
        public LineCapStyle CapStyle { get; }
        public LineStyle Style { get; }
        public LineAlignment Alignment { get; }
        public LineJoinStyle JoinStyle { get; }
        public float MiterLimit { get; }
        public LineArrowheadStyle BeginArrowheadStyle { get; }
        public LineArrowheadStyle EndArrowheadStyle { get; }
        public LineArrowheadWidth BeginArrowheadWidth { get; }
        public LineArrowheadWidth EndArrowheadWidth { get; }
        public LineArrowheadLength BeginArrowheadLength { get; }
        public LineArrowheadLength EndArrowheadLength { get; }
        public ILineParamSource AsILineParamSource => this;

        /// <summary>Whether another line in effect is drawn the same way (null is never equal).</summary>
        public bool Equals(ILineFormatEffectiveData lf) =>
            lf != null && Settings(this).SequenceEqual(Settings(lf))
            && (CustomDashPattern ?? new float[0]).SequenceEqual(lf.CustomDashPattern ?? new float[0])
            && FillFormat.FillType == lf.FillFormat?.FillType && FillFormat.SolidFillColor == lf.FillFormat.SolidFillColor
            && FillFormat.RotateWithShape == lf.FillFormat.RotateWithShape;

        private static object[] Settings(ILineFormatEffectiveData f) => new object[]
        {
            f.Width, f.DashStyle, f.CapStyle, f.Style, f.Alignment, f.JoinStyle, f.MiterLimit, f.BeginArrowheadStyle,
            f.EndArrowheadStyle, f.BeginArrowheadWidth, f.EndArrowheadWidth, f.BeginArrowheadLength, f.EndArrowheadLength,
        };
    }
}
