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
        /// categories, 6 a levels manager of two cells, 7 a cell, 8 a series and 9 a point of types
        /// of their own (known to Python only by their interfaces), 10 a series whose group-owned
        /// settings lie at the ends of their widths, 11 a point whose index and layout do.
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
                        // The list's own Add: the collection's Add of a value makes no category.
                        var categories = new ChartCategoryCollection();
                        categories.AddRange(new IChartCategory[] { new ChartCategory(), new ChartCategory(), new ChartCategory() });
                        return categories;
                    case 6: return new ChartCategoryLevelsManager { Cell(), Cell() };
                    case 7: return Cell();
                    case 8: return new OwnSeries();
                    case 9: return new OwnPoint();
                    case 10:
                        return Preset(new ChartSeries(), ("Overlap", (sbyte)-50), ("DoughnutHoleSize", (byte)200),
                                      ("FirstSliceAngle", (ushort)40000), ("SecondPieSize", (ushort)65535),
                                      ("GapWidth", -1), ("BubbleSizeScale", int.MinValue), ("PieSplitPosition", 2.5));
                    case 11:
                        return Preset(new ChartDataPoint(), ("Index", 3000000000u), ("ActualX", 0.1f), ("ActualHeight", -2.5f));
                    default: throw new ArgumentOutOfRangeException(nameof(which));
                }
            }, outArg);
        }

        /// <summary>A cell of the chart data: an object of its own that implements the cell interface
        /// and answers every member with a default.</summary>
        private static IChartDataCell Cell() => DispatchProxy.Create<IChartDataCell, DefaultAnswers>();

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

        /// <summary>Answers each call with the default of its result.</summary>
        public class DefaultAnswers : DispatchProxy
        {
            protected override object Invoke(MethodInfo method, object[] args) =>
                method.ReturnType.IsValueType && method.ReturnType != typeof(void) ? Activator.CreateInstance(method.ReturnType) : null;
        }

        private sealed class OwnSeries : ChartSeries { }

        private sealed class OwnPoint : ChartDataPoint { }
    }
}
