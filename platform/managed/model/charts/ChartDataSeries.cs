using System;
using System.Collections;
using System.Collections.Generic;
using System.Collections.ObjectModel;
using System.Drawing;
using System.Linq;

namespace Zelkor.Zeduva.Charts
{
    /// <summary>
    /// The series of a chart's data, in order. A new series takes the next column of the data's
    /// first worksheet: its name in row 1 (the cell or cells given, or the next header cell with
    /// the name given), its values below. Every change puts the series in their groups again: a
    /// series added at the end or removed goes into or out of its group alone.
    /// </summary>
    public partial class ChartSeriesCollection : ModelCollection<IChartSeries>, IChartSeriesCollection, IHolderOf
    {
        object IHolderOf.Holder => Data;

        public ChartSeriesCollection() { }

        internal ChartSeriesCollection(ChartData data) => Data = data;

        [field: Link] internal ChartData Data { get; }

        public IChartSeries Add(ChartType type) => Insert(Count, type);

        public IChartSeries Add(IChartDataCell cell_with_series_name, ChartType type)
        {
            var series = New(type);
            series.NameValue.Refer((ChartDataCell)cell_with_series_name);
            Add(series);
            return series;
        }

        public IChartSeries Add(IChartCellCollection cells_with_series_name, ChartType type)
        {
            var series = New(type);
            series.NameValue.Refer(cells_with_series_name?.Cast<ChartDataCell>().ToArray());
            Add(series);
            return series;
        }

        /// <summary>A series named in the next header cell (a literal name in a collection of no chart).</summary>
        public IChartSeries Add(string name, ChartType type)
        {
            var series = New(type);
            var cell = Data?.Workbook.Sheet(0).Cell(0, NextColumn());
            if (cell == null) series.NameValue.SetLiteral(name);
            else
            {
                cell.Value = name;
                series.NameValue.Refer(cell);
            }
            Add(series);
            return series;
        }

        /// <summary>A series named by the next header cell, which is left as it is.</summary>
        public IChartSeries Insert(int index, ChartType type)
        {
            var series = New(type);
            if (Data != null) series.NameValue.Refer(Data.Workbook.Sheet(0).Cell(0, NextColumn()));
            Insert(index, series);
            return series;
        }

        public new void Remove(IChartSeries value) => base.Remove(value);

        /// <summary>Makes room for the count of series, so that adding up to it makes nothing.</summary>
        internal void Reserve(int count) => (Items as List<IChartSeries>)?.EnsureCapacity(count);

        public ICollection AsICollection => this;

        public IEnumerable AsIEnumerable => this;

        private ChartSeries New(ChartType type) => new ChartSeries(Data, type) { Order = Count };

        /// <summary>The column after the last one that a series' name refers to (B for the first series).</summary>
        internal int NextColumn()
        {
            if (nextColumn > 0) return nextColumn;
            int next = 1;
            foreach (ChartSeries series in this) next = Math.Max(next, Reach(series.NameValue.Cells));
            return nextColumn = next;
        }

        /// <summary>What <see cref="NextColumn"/> gives while the series and their names stay as they
        /// are, or 0 when it is to be worked out (so after a load).</summary>
        [NonSerialized] private int nextColumn;

        /// <summary>The column after the last of the cells, or 0 for none.</summary>
        private static int Reach(ChartDataCell[] cells)
        {
            int reach = 0;
            if (cells != null)
                foreach (var cell in cells) reach = Math.Max(reach, cell.Column + 1);
            return reach;
        }

        /// <summary>Notes that the name of a series (one in its group, so one of these) refers to
        /// other cells, or to none.</summary>
        internal void Renamed(ChartSeries series, ChartDataCell[] before, ChartDataCell[] after)
        {
            if (nextColumn == 0 || series.Group == null) return;
            nextColumn = Reach(before) >= nextColumn ? 0 : Math.Max(nextColumn, Reach(after));
        }

        protected override void InsertItem(int index, IChartSeries item)
        {
            if (item is not ChartSeries series) throw new ArgumentException("Only series made by the collection can be added.");
            ((IHeldItem)series).TakenOut = false;
            base.InsertItem(index, item);
            if (nextColumn > 0) nextColumn = Math.Max(nextColumn, Reach(series.NameValue.Cells));
            Data?.Added(index, series);
        }

        protected override void SetItem(int index, IChartSeries item) => throw new NotSupportedException();

        /// <summary>The chart's groups let the series go before the clips they used are looked at.</summary>
        protected override void Removed(ReadOnlySpan<IChartSeries> gone)
        {
            foreach (ChartSeries series in gone) ((IHeldItem)series).TakenOut = true;
            if (Count == 0)
            {
                nextColumn = 0;
                Data?.Regroup();
                return;
            }
            foreach (ChartSeries series in gone)
            {
                if (Reach(series.NameValue.Cells) >= nextColumn) nextColumn = 0;
                Data?.Removed(series);
            }
        }
    }

    /// <summary>
    /// One series of a chart's data: its name (a reference to cells or a literal), its data points,
    /// its chart type and axis, which choose its group, and what it is drawn with. The group-wide
    /// settings it shows are those of its group.
    /// </summary>
    public partial class ChartSeries : IChartSeries, IChartComponent, ISlideComponent, IPresentationComponent, IHeldItem
    {
        /// <summary>Whether its collection let it go: a series names its chart's data for good, so
        /// that what it holds would climb to the chart, in the deck, once it was removed.</summary>
        [NonSerialized] private bool takenOut;

        bool IHeldItem.TakenOut { get => takenOut; set => takenOut = value; }

        // (It names no collection: its place climbs to its chart, see Decks.Where.)
        object IHeldItem.Collection => null;

        private ChartType type;
        private bool plotOnSecondAxis;
        [MadeOnRead] private IFormat format;
        [MadeOnRead] private IDataLabelCollection labels;
        [MadeOnRead] private ITrendlineCollection trendLines;
        [MadeOnRead] private IErrorBarsFormat errorBarsXFormat, errorBarsYFormat;
        [MadeOnRead] private ILegendEntryProperties relatedLegendEntry;
        [MadeOnRead] private IMarker marker;
        [MadeOnRead] private IColorFormat invertedSolidFillColor;

        public ChartSeries()
        {
            NameValue = new StringChartValue { Owner = this };
            Points = new ChartDataPointCollection(this);
        }

        internal ChartSeries(ChartData data, ChartType type) : this()
        {
            Data = data;
            this.type = type;
        }

        [field: Link] internal ChartData Data { get; }

        internal ChartDataPointCollection Points { get; }

        [field: Link] internal ChartSeriesGroup Group { get; set; }

        internal StringChartValue NameValue { get; }

        public IStringChartValue Name => NameValue;

        public IChartDataPointCollection DataPoints => Points;

        /// <summary>The text frames of the series' own: its points' labels', then its trend lines',
        /// where one was added (read without making a label or a collection; of the points, those
        /// that hold a part text lies in, see <see cref="ChartDataPointCollection.HoldingText"/>).</summary>
        internal IEnumerable<ITextFrame> OwnTextFrames() =>
            Points.HoldingText().Select(point => point.OwnLabel?.TextFrameForOverriding)
                .Concat((trendLines as TrendlineCollection)?.Select(line => line.TextFrameForOverriding) ?? Enumerable.Empty<ITextFrame>())
                .Where(frame => frame != null);

        public ChartType Type
        {
            get => type;
            set
            {
                type = value;
                Data?.Regroup();
            }
        }

        /// <summary>Takes the type without a regrouping, for its data to regroup all its series once.</summary>
        internal void Retyped(ChartType value) => type = value;

        public bool PlotOnSecondAxis
        {
            get => plotOnSecondAxis;
            set
            {
                plotOnSecondAxis = value;
                Data?.Regroup();
            }
        }

        public IChartSeriesGroup ParentSeriesGroup => Group;

        public IChart Chart => Data?.Chart;

        /// <summary>The colour of the series' place in a fixed palette of six.</summary>
        public Color GetAutomaticSeriesColor() => Palette.Of(Data?.SeriesList.IndexOf(this) ?? 0);

        public int Explosion { get; set; }

        public bool Smooth { get; set; }

        public int Order { get; set; }

        public IFormat Format => format ?? Parts.Store(this, ref format, MadeOnRead.Made(() => new Format { Owner = this }));

        public IDataLabelCollection Labels => labels ?? Parts.Store(this, ref labels, MadeOnRead.Made(() => new DataLabelCollection(this)));

        /// <summary>The series' labels where they were made, else null (a read makes none).</summary>
        internal DataLabelCollection OwnLabels => labels as DataLabelCollection;

        public ITrendlineCollection TrendLines =>
            trendLines ?? Parts.Store(this, ref trendLines, MadeOnRead.Made(() => new TrendlineCollection(this)));

        public IErrorBarsFormat ErrorBarsXFormat =>
            errorBarsXFormat ?? Parts.Store(this, ref errorBarsXFormat, MadeOnRead.Made(() => new ErrorBarsFormat(this)));

        public IErrorBarsFormat ErrorBarsYFormat =>
            errorBarsYFormat ?? Parts.Store(this, ref errorBarsYFormat, MadeOnRead.Made(() => new ErrorBarsFormat(this)));

        public ILegendEntryProperties RelatedLegendEntry =>
            relatedLegendEntry ??
                Parts.Store(this, ref relatedLegendEntry, MadeOnRead.Made(() => new LegendEntryProperties { Holder = this }));

        public string NumberFormatOfValues { get; set; }

        public string NumberFormatOfXValues { get; set; }

        public string NumberFormatOfYValues { get; set; }

        public string NumberFormatOfBubbleSizes { get; set; }

        public IMarker Marker => marker ?? Parts.Store(this, ref marker, MadeOnRead.Made(() => new Marker { Owner = this }));

        public ChartShapeType Bar3DShape { get; set; }

        public bool InvertIfNegative { get; set; }

        /// <summary>The colour of the series' negative points when they are inverted, made on first read.</summary>
        public IColorFormat InvertedSolidFillColor =>
            invertedSolidFillColor ??
                Parts.Store(this, ref invertedSolidFillColor, MadeOnRead.Made(() => new ColorFormat { Owner = this }));

        public bool ShowInnerPoints { get; set; }

        public bool ShowOutlierPoints { get; set; }

        public bool ShowMeanMarkers { get; set; }

        public bool ShowMeanLine { get; set; }

        public QuartileMethodType QuartileMethod { get; set; }

        public bool ShowConnectorLines { get; set; }

        public ParentLabelLayoutType ParentLabelLayout { get; set; }

        public bool HasUpDownBars => Group?.HasUpDownBars ?? false;

        public int GapWidth => Group?.GapWidth ?? 0;

        public int GapDepth => Group?.GapDepth ?? 0;

        public ushort FirstSliceAngle => Group?.FirstSliceAngle ?? 0;

        public byte DoughnutHoleSize => Group?.DoughnutHoleSize ?? 0;

        public sbyte Overlap => Group?.Overlap ?? 0;

        public ushort SecondPieSize => Group?.SecondPieSize ?? 0;

        public bool HasSeriesLines => Group?.HasSeriesLines ?? false;

        public BubbleSizeRepresentationType BubbleSizeRepresentation => Group?.BubbleSizeRepresentation ?? default;

        public double PieSplitPosition => Group?.PieSplitPosition ?? 0;

        public PieSplitType PieSplitBy => Group?.PieSplitBy ?? default;

        public IPieSplitCustomPointCollection PieSplitCustomPoints => Group?.PieSplitCustomPoints;

        public bool IsColorVaried => Group?.IsColorVaried ?? false;

        public int BubbleSizeScale => Group?.BubbleSizeScale ?? 0;

        public IChartComponent AsIChartComponent => this;

        public ISlideComponent AsISlideComponent => this;

        public IBaseSlide Slide => Chart?.Slide;

        public IPresentationComponent AsIPresentationComponent => this;

        public IPresentation Presentation => Chart?.Presentation;

        public override string ToString() => $"series {NameValue?.Data} ({type})";
    }

    /// <summary>
    /// The series of one chart data that are drawn together: those whose chart types combine into
    /// one type group, on the same axes. It keeps the settings they share; its items are its series.
    /// </summary>
    public partial class ChartSeriesGroup : CountedCollection<IChartSeries>, IChartSeriesGroup, IChartComponent, ISlideComponent, IPresentationComponent
    {
        [MadeOnRead] private IUpDownBarsManager upDownBars;
        [MadeOnRead] private IChartLinesFormat hiLowLinesFormat;
        [MadeOnRead] private IPieSplitCustomPointCollection pieSplitCustomPoints;

        public ChartSeriesGroup() { }

        internal ChartSeriesGroup(ChartData data, int key, bool secondAxis)
        {
            Data = data;
            Key = key;
            PlotOnSecondAxis = secondAxis;
            GapWidth = 150;
            BubbleSizeScale = 100;
            DoughnutHoleSize = 50;
            SecondPieSize = 75;
        }

        [field: Link] internal ChartData Data { get; }

        /// <summary>The combinable type group's value, or below 0 for a chart type that combines with no other.</summary>
        internal int Key { get; }

        public CombinableSeriesTypesGroup Type =>
            Key >= 0 ? (CombinableSeriesTypesGroup)Key
                     : throw new InvalidOperationException($"{(ChartType)(-1 - Key)} series form a group of no combinable type.");

        public bool PlotOnSecondAxis { get; }

        public IChartSeriesReadonlyCollection Series => new ChartSeriesReadonlyCollection(this);

        /// <summary>Whether the group's up/down bars are switched on (by its manager, which reading
        /// the manager does not do).</summary>
        internal bool HasUpDownBars => upDownBars?.HasUpDownBars ?? false;

        public IUpDownBarsManager UpDownBars =>
            upDownBars ?? Parts.Store(this, ref upDownBars, MadeOnRead.Made(() => new UpDownBarsManager { Owner = this }));

        public ushort GapWidth { get; set; }

        public ushort GapDepth { get; set; }

        public ushort FirstSliceAngle { get; set; }

        public byte DoughnutHoleSize { get; set; }

        public sbyte Overlap { get; set; }

        public ushort SecondPieSize { get; set; }

        public BubbleSizeRepresentationType BubbleSizeRepresentation { get; set; }

        public double PieSplitPosition { get; set => field = ChartNumbers.Finite(value, "A series group's split position"); }

        public PieSplitType PieSplitBy { get; set; }

        public bool IsColorVaried { get; set; }

        public bool HasSeriesLines { get; set; }

        public IChartLinesFormat HiLowLinesFormat =>
            hiLowLinesFormat ?? Parts.Store(this, ref hiLowLinesFormat, MadeOnRead.Made(() => new ChartLinesFormat { Owner = this }));

        public int BubbleSizeScale { get; set; }

        public IPieSplitCustomPointCollection PieSplitCustomPoints =>
            pieSplitCustomPoints ??
                Parts.Store(this, ref pieSplitCustomPoints, MadeOnRead.Made(() => new PieSplitCustomPointCollection(this)));

        public IChart Chart => Data?.Chart;

        public IChartComponent AsIChartComponent => this;

        public ISlideComponent AsISlideComponent => this;

        public IBaseSlide Slide => Chart?.Slide;

        public IPresentationComponent AsIPresentationComponent => this;

        public IPresentation Presentation => Chart?.Presentation;

        /// <summary>The value of a chart type's combinable group, or -1 - the type for a type of none.</summary>
        internal static int KeyOf(ChartType type) =>
            (int)type < Groups.Length && Groups[(int)type] >= 0 ? Groups[(int)type] : -1 - (int)type;

        // The combinable group of each chart type, by the type's value; -1 where it has none.
        private static readonly int[] Groups =
        {
            10, 11, 12, 30, 35, 31, 29, 30, 37, 33, 29, 30, 36, 32, 29, 30, 38, 34, 29, // columns, cylinders, cones, pyramids
            13, 14, 15, 13, 14, 15, 27, // lines
            3, 28, 1, 3, 28, 0, // pies
            9, 39, 7, 8, 40, 44, 39, 42, 46, 39, 41, 45, 39, 43, 47, // bars
            4, 6, 5, 24, 25, 26, // areas
            22, 23, 23, 22, 22, // scatters
            18, 19, 20, 21, // stocks
            -1, -1, -1, -1, // surfaces
            2, 2, -1, -1, 16, 16, 17, // doughnuts, bubbles, radars
        };
    }

    /// <summary>The series of one group, read-only.</summary>
    public partial class ChartSeriesReadonlyCollection : ReadOnlyCollection<IChartSeries>, IChartSeriesReadonlyCollection
    {
        public ChartSeriesReadonlyCollection(IList<IChartSeries> series) : base(series) { }

        public ICollection AsICollection => this;

        public IEnumerable AsIEnumerable => this;
    }

    /// <summary>The groups of a chart data's series, in the order their first series come.</summary>
    public partial class ChartSeriesGroupCollection : CountedCollection<IChartSeriesGroup>, IChartSeriesGroupCollection, IHolderOf
    {
        public ChartSeriesGroupCollection() { }

        internal ChartSeriesGroupCollection(ChartData data) => Data = data;

        /// <summary>The chart data whose groups these are, or null.</summary>
        [field: Link]
        internal ChartData Data { get; }

        object IHolderOf.Holder => Data;

        public ICollection AsICollection => this;

        public IEnumerable AsIEnumerable => this;
    }

    /// <summary>The colours that series and points take by their place, in turn.</summary>
    internal static class Palette
    {
        private static readonly int[] Colors = { 0x2A6FB0, 0xD9622B, 0x8C8C8C, 0xE0B020, 0x4A9E5C, 0x7D4FA0 };

        internal static Color Of(int index) => Color.FromArgb(unchecked((int)0xFF000000) | Colors[Math.Abs(index) % Colors.Length]);
    }
}
