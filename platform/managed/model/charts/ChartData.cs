using System;
using System.Collections;
using System.Collections.Generic;
using System.IO;
using System.Linq;

namespace Zelkor.Zeduva.Charts
{
    /// <summary>
    /// The data of one chart: the workbook whose cells hold it, the series and categories that
    /// refer to those cells (or hold literals), the series' groups, and the link to an external
    /// workbook. Its first worksheet is laid out with the categories in column A from row 2 and
    /// each series in a column of its own from B: its name in row 1, its values below.
    /// </summary>
    public partial class ChartData : IChartData, IHolderOf
    {
        private readonly ChartDataWorkbook workbook = new ChartDataWorkbook();
        private readonly ChartSeriesCollection series;
        private readonly ChartCategoryCollection categories, secondaryCategories;
        private readonly List<ChartSeriesGroup> groups = new List<ChartSeriesGroup>();
        private readonly ChartSeriesGroupCollection seriesGroups;
        private string range;
        /// <summary>What the data's cells spanned when the range was set (see <see cref="GetRange"/>).</summary>
        private string rangeSpans;

        /// <summary>The chart whose data this is, which holds it (it sets itself again when it hands
        /// the data out).</summary>
        private IChart chart;

        public ChartData() : this(null, false) { }

        object IHolderOf.Holder => chart;

        /// <summary>The data of a chart; with a sample, three categories and three series of the
        /// chart's type whose values are in the workbook.</summary>
        internal ChartData(IChart chart, bool sample)
        {
            this.chart = chart;
            workbook.Data = this;
            seriesGroups = new ChartSeriesGroupCollection(this);
            series = new ChartSeriesCollection(this);
            categories = new ChartCategoryCollection(this);
            secondaryCategories = new ChartCategoryCollection(this);
            if (!sample) return;
            var sheet = workbook.Sheet(0);
            for (int row = 1; row <= 3; row++) sheet.Cell(row, 0).Value = $"Category {row}";
            for (int column = 1; column <= 3; column++)
            {
                sheet.Cell(0, column).Value = $"Series {column}";
                for (int row = 1; row <= 3; row++) sheet.Cell(row, column).Value = (double)(10 * column + row);
            }
            SetRange("Sheet1!$A$1:$D$4");
        }

        internal IChart Chart
        {
            get => chart;
            set => chart = value;
        }

        internal ChartDataWorkbook Workbook => workbook;

        internal ChartSeriesCollection SeriesList => series;

        public IChartDataWorkbook ChartDataWorkbook => workbook;

        public IChartSeriesCollection Series => series;

        /// <summary>The groups that have series, in the order of their first series.</summary>
        public IChartSeriesGroupCollection SeriesGroups => seriesGroups;

        public IChartCategoryCollection Categories => categories;

        public bool UseSecondaryCategories { get; set; }

        public IChartCategoryCollection SecondaryCategories => secondaryCategories;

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
            if (update_chart_data && (workbook_path == null || !FilePaths.IsFile(workbook_path, nameof(workbook_path))))
                throw new FileNotFoundException($"The external workbook '{workbook_path}' cannot be read.", workbook_path);
            ExternalWorkbookPath = workbook_path;
        }

        /// <summary>The range last set, while the data's cells are those it set (so a range given
        /// in another form than the one this answers stays as given); else the range that the
        /// categories' and series' cells of the first worksheet span, null when they refer to none.
        /// Whatever changed the data since (its series or categories cleared, added or removed,
        /// points added), the answer is the cells in use.</summary>
        public string GetRange()
        {
            if (range != null && Spans() == rangeSpans) return range;
            var sheet = workbook.Sheet(0);
            return Span(Cells().Where(c => c.Worksheet == sheet), sheet.Name);
        }

        /// <summary>The cells that the categories and the series (their names and points) refer to.</summary>
        private IEnumerable<ChartDataCell> Cells() => Cells(categories.Cast<ChartCategory>(), series.Cast<ChartSeries>());

        private static IEnumerable<ChartDataCell> Cells(IEnumerable<ChartCategory> categories, IEnumerable<ChartSeries> series) =>
            categories.Select(c => c.Cell)
                .Concat(series.SelectMany(s => (s.NameValue.Cells ?? Array.Empty<ChartDataCell>())
                    .Concat(s.Points.Cast<ChartDataPoint>().SelectMany(p => new BaseChartValue[] { p.X, p.Y, p.Bubble, p.Main, p.Size, p.Shade })
                        .Where(v => v?.Cell != null).Select(v => v.Cell))))
                .Where(c => c != null);

        /// <summary>The address of the block the cells span, or null for none.</summary>
        private static string Span(IEnumerable<ChartDataCell> cells, string sheet)
        {
            int top = int.MaxValue, left = int.MaxValue, bottom = -1, right = -1;
            foreach (var cell in cells)
            {
                top = Math.Min(top, cell.Row);
                left = Math.Min(left, cell.Column);
                bottom = Math.Max(bottom, cell.Row);
                right = Math.Max(right, cell.Column);
            }
            return bottom < 0 ? null : CellNames.Address(sheet, top, left, bottom, right);
        }

        /// <summary>The blocks that the data's cells span, worksheet by worksheet, as one text.</summary>
        private string Spans() =>
            string.Join(";", Cells().GroupBy(c => c.Worksheet).Select(g => Span(g, g.Key?.Name)));

        /// <summary>The most series a chart holds, and the most points a series holds.</summary>
        internal const int MostSeries = 255, MostPoints = 32000;

        /// <summary>Takes the chart's data from a range: its first column below the first row gives
        /// the categories, its first row after the first column the series' names, and the cells
        /// below each name that series' values. The series keep the type of the first series there
        /// was (else the chart's). A range past the worksheet, or one that would give more series or
        /// points than a chart holds, is refused before anything changes. The new data is built
        /// aside and put in place whole, so a range whose data the memory left cannot hold is
        /// refused with the data as it was (and the cells its reads made let go of).</summary>
        public void SetRange(string formula)
        {
            var (sheetName, first, last) = CellNames.ParseRange(formula);
            var sheet = sheetName == null ? workbook.Sheet(0) : workbook.Sheet(sheetName);
            int count = last.Column - first.Column, points = last.Row - first.Row;
            if (count > MostSeries)
                throw new ArgumentException($"The range '{formula}' gives {count} series; a chart holds at most {MostSeries}.",
                                            nameof(formula));
            if (points > MostPoints)
                throw new ArgumentException($"The range '{formula}' gives {points} points a series; a series holds at most " +
                                            $"{MostPoints}.", nameof(formula));
            var type = series.Count > 0 ? ((ChartSeries)series[0]).Type : chart?.Type ?? ChartType.CLUSTERED_COLUMN;
            // The range's cells that this call made, row by row, to let go of should it fail.
            var made = new BitArray((points + 1) * (count + 1));
            (ChartCategory[] Categories, ChartSeries[] Series, string Spans) taken;
            try
            {
                taken = Take(sheet, first, last, type, made);
            }
            catch (Exception failed)
            {
                for (int i = 0; i < made.Length; i++)
                    if (made[i]) sheet.Unmade(first.Row + i / (count + 1), first.Column + i % (count + 1));
                if (failed is OutOfMemoryException)
                    throw new InsufficientMemoryException($"The range '{formula}' gives {count} series of {points} points, more than " +
                                                          "the memory left holds; the chart's data stays as it was.", failed);
                throw;
            }
            // (Putting them in place makes no more than lists of the series and categories it
            // takes out: the collections' room was made aside.)
            series.Clear();
            categories.Clear();
            foreach (var category in taken.Categories) categories.Took(category);
            foreach (var one in taken.Series) series.Add(one);
            range = formula;
            rangeSpans = taken.Spans;
        }

        /// <summary>A range's categories and series, and the spans of their cells, built without
        /// changing the chart's data (its reads make the cells not made yet, marked in `made`), with
        /// room made for them in the collections.</summary>
        private (ChartCategory[], ChartSeries[], string) Take(ChartDataWorksheet sheet, CellPlace first, CellPlace last, ChartType type,
                                                              BitArray made)
        {
            int width = last.Column - first.Column + 1;
            ChartDataCell Read(int row, int column)
            {
                var cell = sheet.Cell(row, column, out bool fresh);
                if (fresh) made[(row - first.Row) * width + column - first.Column] = true;
                return cell;
            }
            var taken = new ChartCategory[last.Row - first.Row];
            for (int row = first.Row + 1; row <= last.Row; row++)
                taken[row - first.Row - 1] = new ChartCategory(Read(row, first.Column), null);
            var built = new ChartSeries[width - 1];
            for (int column = first.Column + 1; column <= last.Column; column++)
            {
                var added = built[column - first.Column - 1] = new ChartSeries(this, type) { Order = column - first.Column - 1 };
                added.NameValue.Refer(Read(first.Row, column));
                for (int row = first.Row + 1; row <= last.Row; row++)
                    added.Points.AddFrom(Read(row, first.Column), Read(row, column));
            }
            categories.Reserve(taken.Length);
            series.Reserve(built.Length);
            // (The cells all lie on the one worksheet, so their span is the spans' text.)
            return (taken, built, Span(Cells(taken, built), sheet.Name) ?? "");
        }

        /// <summary>Makes the series the categories and the categories the series: the new series
        /// are named by the old categories, and the new categories by the old series' names.</summary>
        public void SwitchRowColumn()
        {
            var oldSeries = series.Cast<ChartSeries>().ToList();
            var oldCategories = categories.Cast<ChartCategory>().ToList();
            var type = oldSeries.Count > 0 ? oldSeries[0].Type : chart?.Type ?? ChartType.CLUSTERED_COLUMN;
            series.Clear();
            categories.Clear();
            foreach (var old in oldSeries)
            {
                if (old.NameValue.Cell != null) categories.Add(old.NameValue.Cell);
                else categories.AddLiteral(old.NameValue.Data);
            }
            for (int j = 0; j < oldCategories.Count; j++)
            {
                var category = oldCategories[j];
                var added = new ChartSeries(this, type) { Order = series.Count };
                if (category.Cell != null) added.NameValue.Refer(category.Cell);
                else added.NameValue.SetLiteral(category.Value);
                foreach (var old in oldSeries)
                {
                    var point = j < old.Points.Count ? (ChartDataPoint)old.Points[j] : null;
                    added.Points.Add(new ChartDataPoint { Main = point?.Main?.Copy<DoubleChartValue>(), Y = point?.Y?.Copy<DoubleChartValue>() }.Owning());
                }
                series.Add(added);
            }
            range = rangeSpans = null;
        }

        /// <summary>Gives every series the chart type and puts them in their groups again.</summary>
        internal void Retype(ChartType type)
        {
            foreach (ChartSeries one in series) one.Retyped(type);
            Regroup();
        }

        /// <summary>Puts every series in the group of its chart type and axis, keeping each group's
        /// settings; the collection shows the groups that have series.</summary>
        internal void Regroup()
        {
            if (series == null) return;
            var before = groups.SelectMany(g => g).Cast<ChartSeries>().ToList();
            foreach (var group in groups) group.Clear();
            seriesGroups.Clear();
            foreach (ChartSeries one in series)
            {
                int key = ChartSeriesGroup.KeyOf(one.Type);
                var group = groups.FirstOrDefault(g => g.Key == key && g.PlotOnSecondAxis == one.PlotOnSecondAxis);
                if (group == null)
                {
                    groups.Add(group = new ChartSeriesGroup(this, key, one.PlotOnSecondAxis));
                    Reach.Touched(this);
                }
                if (group.Count == 0) seriesGroups.Add(group);
                group.Add(one);
                one.Group = group;
            }
            foreach (var gone in before.Except(series.Cast<ChartSeries>())) gone.Group = null;
        }

        /// <summary>Puts a series added at the end into its group, as a regrouping would: last in
        /// the group, and the group last of those shown when it had none; one added elsewhere
        /// regroups them all.</summary>
        internal void Added(int index, ChartSeries one)
        {
            if (series == null) return;
            if (index != series.Count - 1)
            {
                Regroup();
                return;
            }
            int key = ChartSeriesGroup.KeyOf(one.Type);
            ChartSeriesGroup group = null;
            foreach (var known in groups)
                if (known.Key == key && known.PlotOnSecondAxis == one.PlotOnSecondAxis)
                {
                    group = known;
                    break;
                }
            if (group == null)
            {
                // (A change of a series, or of the chart's type, adds to the list of the data's groups.)
                groups.Add(group = new ChartSeriesGroup(this, key, one.PlotOnSecondAxis));
                Reach.Touched(this);
            }
            if (group.Count == 0) seriesGroups.Add(group);
            group.Add(one);
            one.Group = group;
        }

        /// <summary>Takes a removed series out of its group, as a regrouping would; when it was the
        /// first of a group that keeps others, the groups' order may change, so they are all regrouped.</summary>
        internal void Removed(ChartSeries one)
        {
            if (series == null) return;
            var group = one.Group;
            int at = group == null ? -1 : group.Count > 0 && ReferenceEquals(group[group.Count - 1], one) ? group.Count - 1 : group.IndexOf(one);
            if (at < 0 || (at == 0 && group.Count > 1 && seriesGroups.Count > 1))
            {
                Regroup();
                return;
            }
            group.RemoveAt(at);
            one.Group = null;
            if (group.Count == 0) seriesGroups.Remove(group);
        }
    }
}
