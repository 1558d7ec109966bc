using Zelkor.WrpGen.Interop;
using Zelkor.Zeduva;

namespace Zelkor.WrpGen.Testing
{
    /// <summary>Test entry that hands Python a presentation with masters and their layouts, as a
    /// document opened from a file would have them.</summary>
    public static unsafe class MasterSlidesProbe
    {
        /// <summary>
        /// Fills the out record with a presentation that holds no slide and only `masters` masters
        /// named "m0", "m1", ...,
        /// each with `layouts` layouts named "m0l0", "m0l1", ... whose layout types are TITLE,
        /// TEXT, ... in turn. Returns 0, or -1 with a Python error pending.
        /// </summary>
        public static int Presentation(int masters, int layouts, PyObjectOutArg* outArg)
        {
            return Handed.Out(() =>
            {
                var presentation = new Presentation();
                presentation.Zeduva.RemoveAt(0);
                presentation.Masters.RemoveUnused(true);
                for (int i = 0; i < masters; ++i)
                {
                    var master = new MasterSlide { Name = $"m{i}" };
                    for (int j = 0; j < layouts; ++j) master.LayoutZeduva.Add((SlideLayoutType)(sbyte)j, $"m{i}l{j}");
                    presentation.Masters.AddClone(master);
                }
                return presentation;
            }, outArg);
        }
    }
}
