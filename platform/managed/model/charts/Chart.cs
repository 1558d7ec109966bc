using Zelkor.Zeduva.Theme;

namespace Zelkor.Zeduva.Charts
{
    /// <summary>
    /// A chart on a slide: a graphic frame that keeps the chart type (its series' type as well) and
    /// style it was made with or given, how blanks are shown and its flags, and gives its elements (title, legend, data table,
    /// plot area, 3-D rotation, back and side walls, floor, axes, text format) and the group of user
    /// shapes drawn over it, each made on first read and kept. Whether it was made with sample data
    /// is kept for its data.
    /// </summary>
    public partial class Chart : GraphicalObject, IChart, IKeepsShapeId, IUpgraded, Theme.IThemeManaged
    {
        [MadeOnRead] private ChartTitle chartTitle;
        [MadeOnRead] private Legend legend;
        [MadeOnRead] private DataTable dataTable;
        [MadeOnRead] private ChartPlotArea plotArea;
        [MadeOnRead] private Rotation3D rotation3D;
        [MadeOnRead] private ChartWall backWall, sideWall, floor;
        [MadeOnRead] private AxesManager axes;
        [MadeOnRead] private ChartTextFormat textFormat;
        [MadeOnRead, Holds] private GroupShape userShapes;
        [MadeOnRead] private ChartData chartData;

        public Chart() { }

        /// <summary>Whether the chart was made with sample data.</summary>
        internal bool InitWithSample { get; set; }

        private ChartType type;

        /// <summary>The chart's type; a new type is every series' type too, as the series of a new
        /// chart of that type have it.</summary>
        public ChartType Type
        {
            get => type;
            set
            {
                type = value;
                chartData?.Retype(value);
            }
        }

        public StyleType Style { get; set; }

        public DisplayBlanksAsType DisplayBlanksAs { get; set; }

        public bool PlotVisibleCellsOnly { get; set; } = true;

        public bool HasTitle { get; set; }

        public bool HasDataTable { get; set; }

        public bool HasLegend { get; set; } = true;

        public bool ShowDataLabelsOverMaximum { get; set; }

        public bool HasRoundedCorners { get; set; }

        /// <summary>The chart's data, made on first read: with sample data when the chart was made so.</summary>
        public IChartData ChartData
        {
            get
            {
                if (chartData == null) Parts.Store(this, ref chartData, MadeOnRead.Made(() => new ChartData(this, InitWithSample)));
                chartData.Chart = this;
                return chartData;
            }
        }

        public IChartTitle ChartTitle => chartTitle ?? Parts.Store(this, ref chartTitle, MadeOnRead.Made(() => new ChartTitle(this)));

        public ILegend Legend => legend ?? Parts.Store(this, ref legend, MadeOnRead.Made(() => new Legend(this)));

        public IDataTable ChartDataTable => dataTable ?? Parts.Store(this, ref dataTable, MadeOnRead.Made(() => new DataTable(this)));

        public IChartPlotArea PlotArea => plotArea ?? Parts.Store(this, ref plotArea, MadeOnRead.Made(() => new ChartPlotArea(this)));

        public IRotation3D Rotation3D =>
            rotation3D ?? Parts.Store(this, ref rotation3D, MadeOnRead.Made(() => new Rotation3D { Owner = this }));

        public IChartWall BackWall => backWall ?? Parts.Store(this, ref backWall, MadeOnRead.Made(() => new ChartWall(this)));

        public IChartWall SideWall => sideWall ?? Parts.Store(this, ref sideWall, MadeOnRead.Made(() => new ChartWall(this)));

        public IChartWall Floor => floor ?? Parts.Store(this, ref floor, MadeOnRead.Made(() => new ChartWall(this)));

        public IAxesManager Axes => axes ?? Parts.Store(this, ref axes, MadeOnRead.Made(() => new AxesManager(this)));

        public IChartTextFormat TextFormat =>
            textFormat ?? Parts.Store(this, ref textFormat, MadeOnRead.Made(() => new ChartTextFormat { Owner = this }));

        public IGroupShape UserShapes => userShapes ?? Parts.Store(this, ref userShapes, MadeOnRead.Made(() =>
        {
            var group = new GroupShape { Slide = Slide, Presentation = Presentation };
            group.KeptBy(this, userShapesId);
            return group;
        }));

        /// <summary>The identifier of the group of user shapes, drawn right after the chart's own
        /// (see <see cref="IKeepsShapeId"/>), 0 until then.</summary>
        [Drawn] private uint userShapesId;

        bool IKeepsShapeId.Keeps(Shape shape, out uint id)
        {
            id = userShapesId;
            return shape != null && ReferenceEquals(shape, userShapes);
        }

        private protected override void DrawKept(Presentation deck)
        {
            userShapesId = deck.DrawShapeId();
            userShapes?.KeptBy(this, userShapesId);
        }

        private protected override void LoadedKept(Presentation deck) => deck.Loaded(userShapesId);

        /// <summary>A chart of a form whose charts kept no identifier for their user shapes keeps
        /// the one its user shapes were saved with; where the form holds none (they were never
        /// read), it draws one from its presentation, which the user shapes take when made.</summary>
        void IUpgraded.Upgraded()
        {
            // The shapes drawn over the chart are shapes of their own, which the load of such a form
            // took for its part's shape as it climbed to what holds them.
            if (userShapes != null)
                foreach (var drawn in Tree.PreOrder(GroupShape.ShapesOf(userShapes), GroupShape.ShapesOf))
                    (drawn as Shape)?.Unkept();
            if (userShapesId != 0 || Deck is not { } deck) return;
            userShapesId = userShapes?.UniqueId is > 0 and var id ? id : deck.DrawShapeId();
            userShapes?.KeptBy(this, userShapesId);
        }

        [MadeOnRead] private IOverrideThemeManager themeManager;

        Theme.IThemeManager Theme.IThemeManaged.OwnThemeManager => themeManager;

        public IOverrideThemeManager ThemeManager =>
            themeManager ?? Parts.Store(this, ref themeManager, MadeOnRead.Made(() => new ChartThemeManager { Owner = this }));

        /// <summary>The layout needs no work: nothing is laid out here.</summary>
        public void ValidateChartLayout() { }

        /// <summary>The chart's override theme over the theme in effect on its slide.</summary>
        public IThemeEffectiveData CreateThemeEffective() => Zeduva.Theme.Theme.InEffect(this).Effective();

        IChart IChartComponent.Chart => this;

        public IGraphicalObject AsIGraphicalObject => this;

        public IFormattedTextContainer AsIFormattedTextContainer => this;

        public IChartComponent AsIChartComponent => this;

        public IOverrideThemeable AsIOverrideThemeable => this;

        public IThemeable AsIThemeable => this;

        public override string ToString() => $"chart {Type}{(InitWithSample ? ", sample data" : "")}";
    }
}
