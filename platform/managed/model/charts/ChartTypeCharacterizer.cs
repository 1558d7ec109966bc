using System.Collections.Generic;

namespace Zelkor.Zeduva.Charts
{
    /// <summary>Answers questions about a chart type without a chart: its dimension, its family and what
    /// the series of that type use and allow. Every answer is read from one table of the traits of each
    /// chart type; a value that names no chart type has none.</summary>
    public sealed partial class ChartTypeCharacterizer
    {
        private ChartTypeCharacterizer() { }

        [System.Flags]
        private enum Trait
        {
            None = 0,
            Flat = 1 << 0,        // drawn in two dimensions
            Solid = 1 << 1,       // drawn in three dimensions, with walls and floor
            Bar3D = 1 << 2,       // a 3-D bar group: vertical columns or horizontal bars of any shape
            Column = 1 << 3,
            Line = 1 << 4,
            Pie = 1 << 5,
            Bar = 1 << 6,
            Area = 1 << 7,
            Scatter = 1 << 8,
            Stock = 1 << 9,
            Surface = 1 << 10,
            Doughnut = 1 << 11,
            Bubble = 1 << 12,
            Radar = 1 << 13,
            Values = 1 << 14,     // series plot values against categories
            XY = 1 << 15,         // series plot y values against x values
            Sizes = 1 << 16,      // series give bubble sizes
            TrendLines = 1 << 17,
            ErrorBarsX = 1 << 18,
            ErrorBarsY = 1 << 19,
        }

        // The mixed type belongs to no family and has no series of its own, so it has no traits.
        private static readonly Dictionary<ChartType, Trait> traits = new Dictionary<ChartType, Trait>
        {
            [ChartType.CLUSTERED_COLUMN] = Trait.Column | Trait.Flat | Trait.Values | Trait.TrendLines | Trait.ErrorBarsY,
            [ChartType.STACKED_COLUMN] = Trait.Column | Trait.Flat | Trait.Values | Trait.ErrorBarsY,
            [ChartType.PERCENTS_STACKED_COLUMN] = Trait.Column | Trait.Flat | Trait.Values | Trait.ErrorBarsY,
            [ChartType.CLUSTERED_COLUMN_3D] = Trait.Column | Trait.Solid | Trait.Bar3D | Trait.Values,
            [ChartType.STACKED_COLUMN_3D] = Trait.Column | Trait.Solid | Trait.Bar3D | Trait.Values,
            [ChartType.PERCENTS_STACKED_COLUMN_3D] = Trait.Column | Trait.Solid | Trait.Bar3D | Trait.Values,
            [ChartType.COLUMN_3D] = Trait.Column | Trait.Solid | Trait.Bar3D | Trait.Values,
            [ChartType.CLUSTERED_CYLINDER] = Trait.Column | Trait.Solid | Trait.Bar3D | Trait.Values,
            [ChartType.STACKED_CYLINDER] = Trait.Column | Trait.Solid | Trait.Bar3D | Trait.Values,
            [ChartType.PERCENTS_STACKED_CYLINDER] = Trait.Column | Trait.Solid | Trait.Bar3D | Trait.Values,
            [ChartType.CYLINDER_3D] = Trait.Column | Trait.Solid | Trait.Bar3D | Trait.Values,
            [ChartType.CLUSTERED_CONE] = Trait.Column | Trait.Solid | Trait.Bar3D | Trait.Values,
            [ChartType.STACKED_CONE] = Trait.Column | Trait.Solid | Trait.Bar3D | Trait.Values,
            [ChartType.PERCENTS_STACKED_CONE] = Trait.Column | Trait.Solid | Trait.Bar3D | Trait.Values,
            [ChartType.CONE_3D] = Trait.Column | Trait.Solid | Trait.Bar3D | Trait.Values,
            [ChartType.CLUSTERED_PYRAMID] = Trait.Column | Trait.Solid | Trait.Bar3D | Trait.Values,
            [ChartType.STACKED_PYRAMID] = Trait.Column | Trait.Solid | Trait.Bar3D | Trait.Values,
            [ChartType.PERCENTS_STACKED_PYRAMID] = Trait.Column | Trait.Solid | Trait.Bar3D | Trait.Values,
            [ChartType.PYRAMID_3D] = Trait.Column | Trait.Solid | Trait.Bar3D | Trait.Values,
            [ChartType.LINE] = Trait.Line | Trait.Flat | Trait.Values | Trait.TrendLines | Trait.ErrorBarsY,
            [ChartType.STACKED_LINE] = Trait.Line | Trait.Flat | Trait.Values | Trait.ErrorBarsY,
            [ChartType.PERCENTS_STACKED_LINE] = Trait.Line | Trait.Flat | Trait.Values | Trait.ErrorBarsY,
            [ChartType.LINE_WITH_MARKERS] = Trait.Line | Trait.Flat | Trait.Values | Trait.TrendLines | Trait.ErrorBarsY,
            [ChartType.STACKED_LINE_WITH_MARKERS] = Trait.Line | Trait.Flat | Trait.Values | Trait.ErrorBarsY,
            [ChartType.PERCENTS_STACKED_LINE_WITH_MARKERS] = Trait.Line | Trait.Flat | Trait.Values | Trait.ErrorBarsY,
            [ChartType.LINE_3D] = Trait.Line | Trait.Solid | Trait.Values,
            [ChartType.PIE] = Trait.Pie | Trait.Flat | Trait.Values,
            [ChartType.PIE_3D] = Trait.Pie | Trait.Solid | Trait.Values,
            [ChartType.PIE_OF_PIE] = Trait.Pie | Trait.Flat | Trait.Values,
            [ChartType.EXPLODED_PIE] = Trait.Pie | Trait.Flat | Trait.Values,
            [ChartType.EXPLODED_PIE_3D] = Trait.Pie | Trait.Solid | Trait.Values,
            [ChartType.BAR_OF_PIE] = Trait.Pie | Trait.Flat | Trait.Values,
            [ChartType.PERCENTS_STACKED_BAR] = Trait.Bar | Trait.Flat | Trait.Values | Trait.ErrorBarsY,
            [ChartType.CLUSTERED_BAR_3D] = Trait.Bar | Trait.Solid | Trait.Bar3D | Trait.Values,
            [ChartType.CLUSTERED_BAR] = Trait.Bar | Trait.Flat | Trait.Values | Trait.TrendLines | Trait.ErrorBarsY,
            [ChartType.STACKED_BAR] = Trait.Bar | Trait.Flat | Trait.Values | Trait.ErrorBarsY,
            [ChartType.STACKED_BAR_3D] = Trait.Bar | Trait.Solid | Trait.Bar3D | Trait.Values,
            [ChartType.PERCENTS_STACKED_BAR_3D] = Trait.Bar | Trait.Solid | Trait.Bar3D | Trait.Values,
            [ChartType.CLUSTERED_HORIZONTAL_CYLINDER] = Trait.Bar | Trait.Solid | Trait.Bar3D | Trait.Values,
            [ChartType.STACKED_HORIZONTAL_CYLINDER] = Trait.Bar | Trait.Solid | Trait.Bar3D | Trait.Values,
            [ChartType.PERCENTS_STACKED_HORIZONTAL_CYLINDER] = Trait.Bar | Trait.Solid | Trait.Bar3D | Trait.Values,
            [ChartType.CLUSTERED_HORIZONTAL_CONE] = Trait.Bar | Trait.Solid | Trait.Bar3D | Trait.Values,
            [ChartType.STACKED_HORIZONTAL_CONE] = Trait.Bar | Trait.Solid | Trait.Bar3D | Trait.Values,
            [ChartType.PERCENTS_STACKED_HORIZONTAL_CONE] = Trait.Bar | Trait.Solid | Trait.Bar3D | Trait.Values,
            [ChartType.CLUSTERED_HORIZONTAL_PYRAMID] = Trait.Bar | Trait.Solid | Trait.Bar3D | Trait.Values,
            [ChartType.STACKED_HORIZONTAL_PYRAMID] = Trait.Bar | Trait.Solid | Trait.Bar3D | Trait.Values,
            [ChartType.PERCENTS_STACKED_HORIZONTAL_PYRAMID] = Trait.Bar | Trait.Solid | Trait.Bar3D | Trait.Values,
            [ChartType.AREA] = Trait.Area | Trait.Flat | Trait.Values | Trait.TrendLines | Trait.ErrorBarsY,
            [ChartType.STACKED_AREA] = Trait.Area | Trait.Flat | Trait.Values | Trait.ErrorBarsY,
            [ChartType.PERCENTS_STACKED_AREA] = Trait.Area | Trait.Flat | Trait.Values | Trait.ErrorBarsY,
            [ChartType.AREA_3D] = Trait.Area | Trait.Solid | Trait.Values,
            [ChartType.STACKED_AREA_3D] = Trait.Area | Trait.Solid | Trait.Values,
            [ChartType.PERCENTS_STACKED_AREA_3D] = Trait.Area | Trait.Solid | Trait.Values,
            [ChartType.SCATTER_WITH_MARKERS] = Trait.Scatter | Trait.Flat | Trait.XY | Trait.TrendLines | Trait.ErrorBarsX | Trait.ErrorBarsY,
            [ChartType.SCATTER_WITH_SMOOTH_LINES_AND_MARKERS] = Trait.Scatter | Trait.Flat | Trait.XY | Trait.TrendLines | Trait.ErrorBarsX | Trait.ErrorBarsY,
            [ChartType.SCATTER_WITH_SMOOTH_LINES] = Trait.Scatter | Trait.Flat | Trait.XY | Trait.TrendLines | Trait.ErrorBarsX | Trait.ErrorBarsY,
            [ChartType.SCATTER_WITH_STRAIGHT_LINES_AND_MARKERS] = Trait.Scatter | Trait.Flat | Trait.XY | Trait.TrendLines | Trait.ErrorBarsX | Trait.ErrorBarsY,
            [ChartType.SCATTER_WITH_STRAIGHT_LINES] = Trait.Scatter | Trait.Flat | Trait.XY | Trait.TrendLines | Trait.ErrorBarsX | Trait.ErrorBarsY,
            [ChartType.HIGH_LOW_CLOSE] = Trait.Stock | Trait.Flat | Trait.Values | Trait.TrendLines,
            [ChartType.OPEN_HIGH_LOW_CLOSE] = Trait.Stock | Trait.Flat | Trait.Values | Trait.TrendLines,
            [ChartType.VOLUME_HIGH_LOW_CLOSE] = Trait.Stock | Trait.Flat | Trait.Values | Trait.TrendLines,
            [ChartType.VOLUME_OPEN_HIGH_LOW_CLOSE] = Trait.Stock | Trait.Flat | Trait.Values | Trait.TrendLines,
            [ChartType.SURFACE_3D] = Trait.Surface | Trait.Solid | Trait.Values,
            [ChartType.WIREFRAME_SURFACE_3D] = Trait.Surface | Trait.Solid | Trait.Values,
            [ChartType.CONTOUR] = Trait.Surface | Trait.Flat | Trait.Values,
            [ChartType.WIREFRAME_CONTOUR] = Trait.Surface | Trait.Flat | Trait.Values,
            [ChartType.DOUGHNUT] = Trait.Doughnut | Trait.Flat | Trait.Values,
            [ChartType.EXPLODED_DOUGHNUT] = Trait.Doughnut | Trait.Flat | Trait.Values,
            [ChartType.BUBBLE] = Trait.Bubble | Trait.Flat | Trait.XY | Trait.Sizes | Trait.TrendLines | Trait.ErrorBarsX | Trait.ErrorBarsY,
            // shaded bubbles on a flat plot area, which take neither trend lines nor error bars
            [ChartType.BUBBLE_WITH_3D] = Trait.Bubble | Trait.Flat | Trait.XY | Trait.Sizes,
            [ChartType.RADAR] = Trait.Radar | Trait.Flat | Trait.Values,
            [ChartType.RADAR_WITH_MARKERS] = Trait.Radar | Trait.Flat | Trait.Values,
            [ChartType.FILLED_RADAR] = Trait.Radar | Trait.Flat | Trait.Values,
            [ChartType.TREEMAP] = Trait.Flat | Trait.Values,
            [ChartType.SUNBURST] = Trait.Flat | Trait.Values,
            [ChartType.HISTOGRAM] = Trait.Flat | Trait.Values,
            [ChartType.PARETO_LINE] = Trait.Flat | Trait.Values,
            [ChartType.BOX_AND_WHISKER] = Trait.Flat | Trait.Values,
            [ChartType.WATERFALL] = Trait.Flat | Trait.Values,
            [ChartType.FUNNEL] = Trait.Flat | Trait.Values,
            [ChartType.MAP] = Trait.Flat | Trait.Values,
        };

        private static bool Has(ChartType type, Trait trait) => traits.TryGetValue(type, out Trait found) && (found & trait) != 0;

        public static bool IsBar3DChart(ChartType chart_type) => Has(chart_type, Trait.Bar3D);
        public static bool Is2DChart(ChartType chart_type) => Has(chart_type, Trait.Flat);
        public static bool Is3DChart(ChartType chart_type) => Has(chart_type, Trait.Solid);
        public static bool IsChartTypeColumn(ChartType chart_type) => Has(chart_type, Trait.Column);
        public static bool IsChartTypeLine(ChartType chart_type) => Has(chart_type, Trait.Line);
        public static bool IsChartTypePie(ChartType chart_type) => Has(chart_type, Trait.Pie);
        public static bool IsChartTypeBar(ChartType chart_type) => Has(chart_type, Trait.Bar);
        public static bool IsChartTypeArea(ChartType chart_type) => Has(chart_type, Trait.Area);
        public static bool IsChartTypeScatter(ChartType chart_type) => Has(chart_type, Trait.Scatter);
        public static bool IsChartTypeStock(ChartType chart_type) => Has(chart_type, Trait.Stock);
        public static bool IsChartTypeSurface(ChartType chart_type) => Has(chart_type, Trait.Surface);
        public static bool IsChartTypeDoughnut(ChartType chart_type) => Has(chart_type, Trait.Doughnut);
        public static bool IsChartTypeBubble(ChartType chart_type) => Has(chart_type, Trait.Bubble);
        public static bool IsChartTypeRadar(ChartType chart_type) => Has(chart_type, Trait.Radar);
        public static bool IsSeriesUsesXValueCoordinate(ChartType series_type) => Has(series_type, Trait.XY);
        public static bool IsSeriesUsesYValueCoordinate(ChartType series_type) => Has(series_type, Trait.XY);
        public static bool IsSeriesUsesValueCoordinate(ChartType series_type) => Has(series_type, Trait.Values);
        public static bool IsSeriesUsesBubbleSizeCoordinate(ChartType series_type) => Has(series_type, Trait.Sizes);
        public static bool HasSeriesTrendLines(ChartType series_type) => Has(series_type, Trait.TrendLines);
        public static bool IsErrorBarsXAllowed(ChartType series_type) => Has(series_type, Trait.ErrorBarsX);
        public static bool IsErrorBarsYAllowed(ChartType series_type) => Has(series_type, Trait.ErrorBarsY);
    }
}
