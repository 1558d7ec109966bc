using System;
using Zelkor.WrpGen.Interop;
using Zelkor.Zeduva;

namespace Zelkor.WrpGen.Testing
{
    /// <summary>Test entry that hands Python a presentation's layout slide collection, the way a
    /// presentation's `layout_zeduva` property hands it over.</summary>
    public static unsafe class LayoutSlidesProbe
    {
        /// <summary>
        /// Fills the out record with a new global layout slide collection of `count` layouts named
        /// "l0", "l1", ..., whose layout types are TITLE, TEXT, ... in turn. Returns 0, or -1 with a
        /// Python error pending.
        /// </summary>
        public static int Layouts(int count, PyObjectOutArg* outArg)
        {
            return Handed.Out(() =>
            {
                var layouts = new GlobalLayoutSlideCollection();
                for (int i = 0; i < count; ++i) layouts.Add(null, (SlideLayoutType)(sbyte)i, $"l{i}");
                return layouts;
            }, outArg);
        }
    }
}
