using System;
using System.Collections;
using System.Collections.Generic;
using System.Collections.ObjectModel;
using System.Drawing;
using System.Linq;

namespace Zelkor.Zeduva.Charts
{
    /// <summary>
    /// The data points of one series, in order. A point added from a cell refers to that cell, so
    /// what the cell holds is the point's value; one added from a number or a string holds it as a
    /// literal. Each kind of series gives its points the values it plots: a value (bar, line, pie
    /// and the like), an x and a y value (scatter), and a bubble size too (bubble), a size value
    /// (sunburst, treemap) or a colour value (map).
    /// </summary>
    public partial class ChartDataPointCollection : ModelCollection<IChartDataPoint>, IChartDataPointCollection, IHolderOf
    {
        object IHolderOf.Holder => Series;

        private DataSourceType forX, forY, forBubbleSizes, forValues;
        [MadeOnRead] private IDataSourceTypeForErrorBarsCustomValues forErrorBars;

        /// <summary>The points that may hold a part that a chart's text format can lie in, as far as
        /// the collection knows them: each point that made a part, or came in holding one, since
        /// the collection was made, with repeats and points it let go of since; null where it does
        /// not know them (a collection loaded or copied), until a look goes through all its points
        /// once. Not saved, not copied.</summary>
        [NonSerialized] private List<ChartDataPoint> holdingText = new List<ChartDataPoint>();

        public ChartDataPointCollection() { }

        internal ChartDataPointCollection(ChartSeries series) => Series = series;

        internal ChartSeries Series { get; }

        public IChartDataPoint AddDataPointForStockSeries(IChartDataCell value) => Point(value: Cell(value));
        public IChartDataPoint AddDataPointForStockSeries(double value) => Point(value: Number(value));
        public IChartDataPoint AddDataPointForLineSeries(IChartDataCell value) => Point(value: Cell(value));
        public IChartDataPoint AddDataPointForLineSeries(double value) => Point(value: Number(value));
        public IChartDataPoint AddDataPointForRadarSeries(IChartDataCell value) => Point(value: Cell(value));
        public IChartDataPoint AddDataPointForRadarSeries(double value) => Point(value: Number(value));
        public IChartDataPoint AddDataPointForBarSeries(IChartDataCell value) => Point(value: Cell(value));
        public IChartDataPoint AddDataPointForBarSeries(double value) => Point(value: Number(value));
        public IChartDataPoint AddDataPointForAreaSeries(IChartDataCell value) => Point(value: Cell(value));
        public IChartDataPoint AddDataPointForAreaSeries(double value) => Point(value: Number(value));
        public IChartDataPoint AddDataPointForPieSeries(IChartDataCell value) => Point(value: Cell(value));
        public IChartDataPoint AddDataPointForPieSeries(double value) => Point(value: Number(value));
        public IChartDataPoint AddDataPointForDoughnutSeries(IChartDataCell value) => Point(value: Cell(value));
        public IChartDataPoint AddDataPointForDoughnutSeries(double value) => Point(value: Number(value));
        public IChartDataPoint AddDataPointForSurfaceSeries(IChartDataCell value) => Point(value: Cell(value));
        public IChartDataPoint AddDataPointForSurfaceSeries(double value) => Point(value: Number(value));
        public IChartDataPoint AddDataPointForBoxAndWhiskerSeries(IChartDataCell value) => Point(value: Cell(value));
        public IChartDataPoint AddDataPointForWaterfallSeries(IChartDataCell value) => Point(value: Cell(value));
        public IChartDataPoint AddDataPointForHistogramSeries(IChartDataCell value) => Point(value: Cell(value));
        public IChartDataPoint AddDataPointForFunnelSeries(IChartDataCell value) => Point(value: Cell(value));
        public IChartDataPoint AddDataPointForSunburstSeries(IChartDataCell size_value) => Point(size: Cell(size_value));
        public IChartDataPoint AddDataPointForTreemapSeries(IChartDataCell size_value) => Point(size: Cell(size_value));
        public IChartDataPoint AddDataPointForMapSeries(IChartDataCell value) => Point(shade: Cell(value));

        public IChartDataPoint AddDataPointForScatterSeries(IChartDataCell x_value, IChartDataCell y_value) => Point(x: X(x_value), y: Cell(y_value));
        public IChartDataPoint AddDataPointForScatterSeries(double x_value, IChartDataCell y_value) => Point(x: X(x_value), y: Cell(y_value));
        public IChartDataPoint AddDataPointForScatterSeries(string x_value, IChartDataCell y_value) => Point(x: X(x_value), y: Cell(y_value));
        public IChartDataPoint AddDataPointForScatterSeries(IChartDataCell x_value, double y_value) => Point(x: X(x_value), y: Number(y_value));
        public IChartDataPoint AddDataPointForScatterSeries(double x_value, double y_value) => Point(x: X(x_value), y: Number(y_value));
        public IChartDataPoint AddDataPointForScatterSeries(string x_value, double y_value) => Point(x: X(x_value), y: Number(y_value));

        public IChartDataPoint AddDataPointForBubbleSeries(IChartDataCell x_value, IChartDataCell y_value, IChartDataCell bubble_size) =>
            Point(x: X(x_value), y: Cell(y_value), bubble: Cell(bubble_size));
        public IChartDataPoint AddDataPointForBubbleSeries(double x_value, IChartDataCell y_value, IChartDataCell bubble_size) =>
            Point(x: X(x_value), y: Cell(y_value), bubble: Cell(bubble_size));
        public IChartDataPoint AddDataPointForBubbleSeries(string x_value, IChartDataCell y_value, IChartDataCell bubble_size) =>
            Point(x: X(x_value), y: Cell(y_value), bubble: Cell(bubble_size));
        public IChartDataPoint AddDataPointForBubbleSeries(IChartDataCell x_value, double y_value, IChartDataCell bubble_size) =>
            Point(x: X(x_value), y: Number(y_value), bubble: Cell(bubble_size));
        public IChartDataPoint AddDataPointForBubbleSeries(double x_value, double y_value, IChartDataCell bubble_size) =>
            Point(x: X(x_value), y: Number(y_value), bubble: Cell(bubble_size));
        public IChartDataPoint AddDataPointForBubbleSeries(string x_value, double y_value, IChartDataCell bubble_size) =>
            Point(x: X(x_value), y: Number(y_value), bubble: Cell(bubble_size));
        public IChartDataPoint AddDataPointForBubbleSeries(IChartDataCell x_value, IChartDataCell y_value, double bubble_size) =>
            Point(x: X(x_value), y: Cell(y_value), bubble: Number(bubble_size));
        public IChartDataPoint AddDataPointForBubbleSeries(double x_value, IChartDataCell y_value, double bubble_size) =>
            Point(x: X(x_value), y: Cell(y_value), bubble: Number(bubble_size));
        public IChartDataPoint AddDataPointForBubbleSeries(string x_value, IChartDataCell y_value, double bubble_size) =>
            Point(x: X(x_value), y: Cell(y_value), bubble: Number(bubble_size));
        public IChartDataPoint AddDataPointForBubbleSeries(IChartDataCell x_value, double y_value, double bubble_size) =>
            Point(x: X(x_value), y: Number(y_value), bubble: Number(bubble_size));
        public IChartDataPoint AddDataPointForBubbleSeries(double x_value, double y_value, double bubble_size) =>
            Point(x: X(x_value), y: Number(y_value), bubble: Number(bubble_size));
        public IChartDataPoint AddDataPointForBubbleSeries(string x_value, double y_value, double bubble_size) =>
            Point(x: X(x_value), y: Number(y_value), bubble: Number(bubble_size));

        /// <summary>The point at the index; points with no values are added up to it where it is missing.</summary>
        public IChartDataPoint GetOrCreateDataPointByIdx(uint index)
        {
            if (index > int.MaxValue) throw new ArgumentOutOfRangeException(nameof(index), index, "The index is too large.");
            while (Count <= index) Add(new ChartDataPoint());
            return this[(int)index];
        }

        public new void Remove(IChartDataPoint value) => base.Remove(value);

        /// <summary>A point of a data range's row: a scatter or bubble series plots the category's
        /// cell as x and the value's as y, the others the value's cell.</summary>
        internal IChartDataPoint AddFrom(ChartDataCell category, ChartDataCell value)
        {
            var type = Series?.Type ?? ChartType.CLUSTERED_COLUMN;
            bool xy = type >= ChartType.SCATTER_WITH_MARKERS && type <= ChartType.SCATTER_WITH_STRAIGHT_LINES ||
                      type == ChartType.BUBBLE || type == ChartType.BUBBLE_WITH_3D;
            return xy ? Point(x: X(category), y: Cell(value)) : Point(value: Cell(value));
        }

        /// <summary>Where the points' x values come from; setting it turns every x value to that source.</summary>
        public DataSourceType DataSourceTypeForXValues
        {
            get => forX;
            set => forX = Source(value, p => p.X);
        }

        public DataSourceType DataSourceTypeForYValues
        {
            get => forY;
            set => forY = Source(value, p => p.Y);
        }

        public DataSourceType DataSourceTypeForBubbleSizes
        {
            get => forBubbleSizes;
            set => forBubbleSizes = Source(value, p => p.Bubble);
        }

        public DataSourceType DataSourceTypeForValues
        {
            get => forValues;
            set => forValues = Source(value, p => p.Main);
        }

        public IDataSourceTypeForErrorBarsCustomValues DataSourceTypeForErrorBarsCustomValues =>
            forErrorBars ??
                Parts.Store(this, ref forErrorBars, MadeOnRead.Made(() => new DataSourceTypeForErrorBarsCustomValues { Owner = this }));

        /// <summary>The point made a part (see <see cref="holdingText"/>).</summary>
        internal void Took(ChartDataPoint point) => holdingText?.Add(point);

        /// <summary>Whether the list is the one that holds the points.</summary>
        internal bool Lists(object list) => ReferenceEquals(list, Items);

        /// <summary>The points that hold a part that a chart's text format can lie in (see
        /// <see cref="ChartDataPoint.HoldsText"/>), in their order: found among those the
        /// collection knows of (see <see cref="holdingText"/>), so that a look for a chart's text
        /// costs what those points hold, not every point.</summary>
        internal List<ChartDataPoint> HoldingText()
        {
            var found = new List<ChartDataPoint>();
            if (holdingText == null)
            {
                foreach (ChartDataPoint point in Items)
                    if (point.HoldsText) found.Add(point);
            }
            else
            {
                foreach (var point in holdingText)
                    if (ReferenceEquals(point.Owner, this) && point.HoldsText) found.Add(point);
                found.Sort((a, b) => a.Index.CompareTo(b.Index));
                int kept = 0;
                for (int i = 0; i < found.Count; i++)
                    if (kept == 0 || !ReferenceEquals(found[i], found[kept - 1])) found[kept++] = found[i];
                found.RemoveRange(kept, found.Count - kept);
            }
            holdingText = new List<ChartDataPoint>(found);
            return found;
        }

        public ICollection AsICollection => this;

        public IEnumerable AsIEnumerable => this;

        protected override void InsertItem(int index, IChartDataPoint item)
        {
            if (item is not ChartDataPoint point) throw new ArgumentException("Only points made by the collection can be added.");
            base.InsertItem(index, item);
            point.Owner = this;
            Renumber(index);
            if (holdingText != null && point.HoldsText) holdingText.Add(point);
        }

        /// <summary>(The series answers at once: the climb asks each holder for an interface.)</summary>
        private protected override IPresentation Deck => Series is { } series ? series.Presentation : Owners.PresentationOf(this);

        protected override void RemoveItem(int index)
        {
            var point = (ChartDataPoint)this[index];
            point.Owner = null;
            point.Index = 0;
            base.RemoveItem(index);
            Renumber(index);
        }

        protected override void ClearItems()
        {
            foreach (ChartDataPoint point in this)
            {
                point.Owner = null;
                point.Index = 0;
            }
            base.ClearItems();
        }

        /// <summary>Numbers the points from the index on, the first whose place changed: a point
        /// added at the end costs the same however many come before it.</summary>
        private void Renumber(int from)
        {
            for (int i = from; i < Count; i++) ((ChartDataPoint)this[i]).Index = (uint)i;
        }

        private DataSourceType Source(DataSourceType source, Func<ChartDataPoint, BaseChartValue> value)
        {
            foreach (var v in this.Cast<ChartDataPoint>().Select(value).Where(v => v != null)) v.DataSourceType = source;
            return source;
        }

        private IChartDataPoint Point(StringOrDoubleChartValue x = null, DoubleChartValue y = null, DoubleChartValue bubble = null,
                                      DoubleChartValue value = null, DoubleChartValue size = null, DoubleChartValue shade = null)
        {
            // A point refers to its own chart's cells only, as a value set to cells does.
            foreach (var given in new BaseChartValue[] { x, y, bubble, value, size, shade })
                if (given?.Cells is { } cells)
                    foreach (var cell in cells) ChartDataCell.OfChartOf(this, cell);
            var point = new ChartDataPoint { X = x, Y = y, Bubble = bubble, Main = value, Size = size, Shade = shade }.Owning();
            Add(point);
            return point;
        }

        private static DoubleChartValue Cell(IChartDataCell cell)
        {
            if (cell == null) throw new ArgumentNullException(nameof(cell), "A data point needs a cell here.");
            var value = new DoubleChartValue();
            value.Refer((ChartDataCell)cell);
            return value;
        }

        private static DoubleChartValue Number(double number)
        {
            var value = new DoubleChartValue();
            value.SetLiteral(number);
            return value;
        }

        private static StringOrDoubleChartValue X(object x)
        {
            var value = new StringOrDoubleChartValue();
            if (x is IChartDataCell cell) value.Refer((ChartDataCell)cell);
            else if (x == null) throw new ArgumentNullException("x_value", "A data point needs an x value.");
            else value.SetLiteral(x);
            return value;
        }
    }

    /// <summary>
    /// One data point of a series: the values its series kind plots (each a cell reference or a
    /// literal; a value the point was not given reads as an empty literal), its place in the series
    /// and how it is drawn.
    /// </summary>
    public partial class ChartDataPoint : IChartDataPoint, IActualLayout, IPart
    {
        [MadeOnRead] private IErrorBarsCustomValues errorBarsCustomValues;
        [MadeOnRead] private IFormat format;
        [MadeOnRead] private IMarker marker;
        [MadeOnRead] private ILegendEntryProperties relatedLegendEntry;
        [MadeOnRead] private IChartDataPointLevelsManager dataPointLevels;
        [MadeOnRead] private IDataLabel label;

        /// <summary>The point's label where one was made, else null.</summary>
        internal IDataLabel OwnLabel => label;

        /// <summary>Whether the point holds a part that a chart's text format can lie in (see
        /// <see cref="ChartText.Holds"/>): of its parts made on read (its values hold numbers,
        /// texts and cells, which are links). Each of them, made, tells the collection (see
        /// <see cref="ChartDataPointCollection.Took"/>).</summary>
        internal bool HoldsText =>
            Text(label) || Text(relatedLegendEntry) || Text(dataPointLevels) || Text(format) || Text(marker) || Text(errorBarsCustomValues);

        private static bool Text(object part) => part != null && ChartText.Holds(part.GetType());

        /// <summary>The part, which the point made: its collection is told.</summary>
        private T Took<T>(T part)
        {
            Owner?.Took(this);
            return part;
        }

        public ChartDataPoint() { }

        [field: Link]
        internal ChartDataPointCollection Owner { get; set; }

        /// <summary>What the point's parts lie with: its series.</summary>
        object IPart.Owner { get => Owner?.Series; set { } }

        [field: MadeOnRead] internal StringOrDoubleChartValue X { get; set => Parts.Store(this, ref field, value); }

        [field: MadeOnRead] internal DoubleChartValue Y { get; set => Parts.Store(this, ref field, value); }

        [field: MadeOnRead] internal DoubleChartValue Bubble { get; set => Parts.Store(this, ref field, value); }

        [field: MadeOnRead] internal DoubleChartValue Main { get; set => Parts.Store(this, ref field, value); }

        [field: MadeOnRead] internal DoubleChartValue Size { get; set => Parts.Store(this, ref field, value); }

        [field: MadeOnRead] internal DoubleChartValue Shade { get; set => Parts.Store(this, ref field, value); }

        /// <summary>Makes the point the owner of its values; the point.</summary>
        internal ChartDataPoint Owning()
        {
            foreach (var value in new BaseChartValue[] { X, Y, Bubble, Main, Size, Shade })
                if (value != null) value.Owner = this;
            return this;
        }

        public IStringOrDoubleChartValue XValue => X ??= MadeOnRead.Made(() => BaseChartValue.Empty<StringOrDoubleChartValue>(this));

        public IDoubleChartValue YValue => Y ??= MadeOnRead.Made(() => BaseChartValue.Empty<DoubleChartValue>(this));

        public IDoubleChartValue BubbleSize => Bubble ??= MadeOnRead.Made(() => BaseChartValue.Empty<DoubleChartValue>(this));

        public IDoubleChartValue Value => Main ??= MadeOnRead.Made(() => BaseChartValue.Empty<DoubleChartValue>(this));

        public IDoubleChartValue SizeValue => Size ??= MadeOnRead.Made(() => BaseChartValue.Empty<DoubleChartValue>(this));

        public IDoubleChartValue ColorValue => Shade ??= MadeOnRead.Made(() => BaseChartValue.Empty<DoubleChartValue>(this));

        public void Remove() => Owner?.Remove(this);

        /// <summary>The colour of the point's place in the palette that series take too.</summary>
        public Color GetAutomaticDataPointColor() => Palette.Of(Owner?.IndexOf(this) ?? 0);

        /// <summary>The point's place in its series (0 out of any), which its collection keeps.</summary>
        public uint Index { get; internal set; }

        public IErrorBarsCustomValues ErrorBarsCustomValues =>
            errorBarsCustomValues ??
                Took(Parts.Store(this, ref errorBarsCustomValues, MadeOnRead.Made(() => new ErrorBarsCustomValues { Owner = this })));

        public IDataLabel Label => label ?? Took(Parts.Store(this, ref label, MadeOnRead.Made(() => new DataLabel(this))));

        public bool IsBubble3D { get; set; }

        public int Explosion { get; set; }

        /// <summary>The point's own format (a pie slice's fill, say), made on first read and replaceable.</summary>
        public IFormat Format
        {
            get => format ?? Took(Parts.Store(this, ref format, MadeOnRead.Made(() => new Format { Owner = this })));
            set => Took(Parts.Store(this, ref format, value));
        }

        public IMarker Marker => marker ?? Took(Parts.Store(this, ref marker, MadeOnRead.Made(() => new Marker { Owner = this })));

        public bool SetAsTotal { get; set; }

        public ILegendEntryProperties RelatedLegendEntry =>
            relatedLegendEntry ??
                Took(Parts.Store(this, ref relatedLegendEntry, MadeOnRead.Made(() => new LegendEntryProperties { Holder = this })));

        public IChartDataPointLevelsManager DataPointLevels =>
            dataPointLevels ??
                Took(Parts.Store(this, ref dataPointLevels, MadeOnRead.Made(() => new ChartDataPointLevelsManager { Owner = this })));

        public bool InvertIfNegative { get; set; }

        public float ActualX { get; }

        public float ActualY { get; }

        public float ActualWidth { get; }

        public float ActualHeight { get; }

        public IActualLayout AsIActualLayout => this;

        public override string ToString() => $"point {Index}";
    }
}
