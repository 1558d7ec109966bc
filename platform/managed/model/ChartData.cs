using System;
using System.IO;

namespace Zelkor.Zeduva.Charts
{
    /// <summary>
    /// The data of one chart: the workbook whose cells hold it, the series and categories that
    /// refer to those cells, and the link to an external workbook.
    /// </summary>
    public partial class ChartData : IChartData
    {
        private readonly ChartDataWorkbook workbook = new ChartDataWorkbook();

        private string range;

        public IChartDataWorkbook ChartDataWorkbook => workbook;

        internal ChartDataWorkbook Workbook => workbook;

        public IChartSeriesCollection Series { get; }

        public IChartSeriesGroupCollection SeriesGroups { get; }

        public IChartCategoryCollection Categories { get; }

        public bool UseSecondaryCategories { get; set; }

        public IChartCategoryCollection SecondaryCategories { get; }

        public string ExternalWorkbookPath { get; private set; }

        /// <summary>Whether the data is linked to an external workbook or kept in the chart's own.</summary>
        public ChartDataSourceType DataSourceType =>
            ExternalWorkbookPath == null ? ChartDataSourceType.INTERNAL_WORKBOOK : ChartDataSourceType.EXTERNAL_WORKBOOK;

        /// <summary>Links the chart to an external workbook; a null path links none.</summary>
        public void SetExternalWorkbook(string workbook_path) => ExternalWorkbookPath = workbook_path;

        /// <summary>Links the chart to an external workbook. Updating the chart's data reads the
        /// workbook, which must then exist; the stand-in reads no spreadsheet files, so the
        /// embedded cells keep their values.</summary>
        public void SetExternalWorkbook(string workbook_path, bool update_chart_data)
        {
            if (update_chart_data && (workbook_path == null || !File.Exists(workbook_path)))
                throw new FileNotFoundException($"The external workbook '{workbook_path}' cannot be read.", workbook_path);
            ExternalWorkbookPath = workbook_path;
        }

        public string GetRange() => range;

        public void SetRange(string formula)
        {
            CellNames.ParseRange(formula);
            range = formula;
        }

        public void SwitchRowColumn() { }
    }
}
