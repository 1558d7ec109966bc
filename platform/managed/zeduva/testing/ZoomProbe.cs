using Zelkor.WrpGen.Interop;

namespace Zelkor.WrpGen.Testing
{
    /// <summary>Test entries that hand Python zoom shapes the way the shape collection's zoom
    /// methods hand them over, and sections for a summary zoom to refer to.</summary>
    public static unsafe class ZoomProbe
    {
        /// <summary>
        /// Fills the out record with a new zoom shape: kind 0 a zoom frame, 1 a section zoom frame,
        /// 2 a summary zoom whose collection has `count` entries for sections named "s0", "s1", ...
        /// Returns 0, or -1 with a Python error pending.
        /// </summary>
        public static int Zoom(int kind, int count, PyObjectOutArg* outArg)
        {
            return Handed.Out(() =>
            {
                switch (kind)
                {
                    case 0: return new Zelkor.Zeduva.ZoomFrame();
                    case 1: return new Zelkor.Zeduva.SectionZoomFrame();
                    default:
                        var frame = new Zelkor.Zeduva.SummaryZoomFrame();
                        for (int i = 0; i < count; ++i)
                            frame.SummaryZoomCollection.AddSummaryZoomSection(new Zelkor.Zeduva.Section { Name = $"s{i}" });
                        return frame;
                }
            }, outArg);
        }

        /// <summary>Fills the out record with a new section named "section". Returns 0,
        /// or -1 with a Python error pending.</summary>
        public static int Section(PyObjectOutArg* outArg)
        {
            return Handed.Out(() => new Zelkor.Zeduva.Section { Name = "section" }, outArg);
        }
    }
}
