using Zelkor.WrpGen.Interop;
using Zelkor.Zeduva.Charts;

namespace Zelkor.WrpGen.Testing
{
    /// <summary>A test entry that hands Python a legend with a number of entries, as a chart with
    /// that many legend items would have it.</summary>
    public static unsafe class LegendProbe
    {
        /// <summary>Fills the out record with a new legend of `count` entries. Returns 0, or -1 with
        /// a Python error pending.</summary>
        public static int WithEntries(int count, PyObjectOutArg* outArg)
        {
            return Handed.Out(() =>
            {
                var legend = new Legend();
                var entries = (LegendEntryCollection)legend.Entries;
                for (var i = 0; i < count; i++) entries.Add(new LegendEntryProperties());
                return legend;
            }, outArg);
        }
    }
}
