using System;
using System.Reflection;
using Zelkor.WrpGen.Interop;
using Zelkor.Zeduva.Charts;

namespace Zelkor.WrpGen.Testing
{
    /// <summary>Test entries that hand Python chart series, data points, categories and their
    /// collections and levels, the way a chart's data hands them over.</summary>
    public static unsafe class ChartSeriesProbe
    {
        /// <summary>
        /// Fills the out record with a new object: 0 a series, 1 a data point, 2 a collection of
        /// three points, 3 a levels manager of two point levels, 4 a category, 5 a collection of three
        /// categories, 6 the grouping levels of a category in C2, two cells, 7 a cell, 8 a series and 9 a point of types
        /// of their own (known to Python only by their interfaces), 10 a series whose group's settings
        /// lie at the ends of their widths, 11 a point whose index and layout do.
        /// Returns 0, or -1 with a Python error pending.
        /// </summary>
        public static int Make(int which, PyObjectOutArg* outArg)
        {
            return Handed.Out(() =>
            {
                switch (which)
                {
                    case 0: return new ChartSeries();
                    case 1: return new ChartDataPoint();
                    case 2: return new ChartDataPointCollection { new ChartDataPoint(), new ChartDataPoint(), new ChartDataPoint() };
                    case 3: return new ChartDataPointLevelsManager { new ChartDataPointLevel(), new ChartDataPointLevel() };
                    case 4: return new ChartCategory();
                    case 5:
                        var categories = new ChartCategoryCollection();
                        for (int i = 0; i < 3; i++) categories.Add((object)i);
                        return categories;
                    case 6:
                        var levels = new ChartCategoryCollection().Add(Cell()).GroupingLevels;
                        levels.SetGroupingItem(1, "Year");
                        return levels;
                    case 7: return Cell();
                    case 8: return new OwnSeries();
                    case 9: return new OwnPoint();
                    case 10:
                        // A series shows its group's settings.
                        var wide = (ChartSeries)new ChartData().SeriesList.Add(ChartType.CLUSTERED_COLUMN);
                        var group = (ChartSeriesGroup)wide.ParentSeriesGroup;
                        group.Overlap = -50;
                        group.DoughnutHoleSize = 200;
                        group.FirstSliceAngle = 40000;
                        group.SecondPieSize = 65535;
                        group.GapWidth = 65535;
                        group.BubbleSizeScale = int.MinValue;
                        group.PieSplitPosition = 2.5;
                        return wide;
                    case 11:
                        return Preset(new ChartDataPoint(), ("Index", 3000000000u), ("ActualX", 0.1f), ("ActualHeight", -2.5f));
                    default: throw new ArgumentOutOfRangeException(nameof(which));
                }
            }, outArg);
        }

        /// <summary>A cell of a chart data's workbook: C2 of its first worksheet.</summary>
        private static IChartDataCell Cell() => new ChartDataWorkbook().GetCell(0, "C2");

        /// <summary>The object with its read-only properties set to the given values (their backing fields).</summary>
        private static object Preset(object target, params (string Name, object Value)[] values)
        {
            foreach (var (name, value) in values)
            {
                target.GetType().GetField($"<{name}>k__BackingField", BindingFlags.Instance | BindingFlags.NonPublic)
                    .SetValue(target, value);
            }
            return target;
        }

        private sealed class OwnSeries : ChartSeries { }

        private sealed class OwnPoint : ChartDataPoint { }
    }
}
