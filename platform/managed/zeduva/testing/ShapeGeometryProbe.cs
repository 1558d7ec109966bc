using System;
using Zelkor.WrpGen.Generic;
using Zelkor.WrpGen.Interop;

namespace Zelkor.WrpGen.Testing
{
    /// <summary>Test entries for the geometry of shapes: the adjustment handles that a shape's
    /// `adjustments` property hands over, and what a geometry path holds.</summary>
    public static unsafe class ShapeGeometryProbe
    {
        /// <summary>
        /// Fills the out record with a new collection of `count` adjust values named "adj1",
        /// "adj2", ..., whose raw values are 60000, 120000, ... (angle values 1, 2, ...).
        /// Returns 0, or -1 with a Python error pending.
        /// </summary>
        public static int Adjustments(int count, PyObjectOutArg* outArg)
        {
            return Handed.Out(() =>
            {
                var values = new Zelkor.Zeduva.AdjustValueCollection();
                for (int i = 0; i < count; ++i)
                    values.Add(new Zelkor.Zeduva.AdjustValue($"adj{i + 1}", 60000L * (i + 1)));
                return values;
            }, outArg);
        }

        /// <summary>
        /// The segments of the geometry path in an argument record of a generic IGeometryPath
        /// array (its first item), as a Python str; 0 with a Python error pending.
        /// </summary>
        public static IntPtr Segments(VariantArg* arg)
        {
            try
            {
                foreach (var path in GenericFeeds.Array<Zelkor.Zeduva.IGeometryPath, VariantArg>(arg,
                             Generic.Feed_CCD332E7.List, Generic.Feed_CCD332E7.Sequence,
                             p => (Zelkor.Zeduva.IGeometryPath)Handles.Target((VariantArg*)p)))
                    return Callbacks.NewStr(path?.ToString() ?? "None");
                return Callbacks.NewStr("empty");
            }
            catch (PythonErrorPending) { return IntPtr.Zero; }
            catch (Exception e)
            {
                Failure.Report(e);
                return IntPtr.Zero;
            }
        }
    }
}
