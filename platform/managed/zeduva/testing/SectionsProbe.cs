using Zelkor.WrpGen.Interop;
using Zelkor.Zeduva;

namespace Zelkor.WrpGen.Testing
{
    /// <summary>Test entry that hands Python a presentation's sections, the way a presentation's
    /// `sections` property hands them over.</summary>
    public static unsafe class SectionsProbe
    {
        /// <summary>A slide of a managed type of its own, which Python sees through ISlide.</summary>
        private sealed class ProbeSlide : Slide
        {
            public override string ToString() => Name;
        }

        /// <summary>
        /// Fills the out record with a new section collection: one section "Default" holding
        /// `count` slides named "s0", "s1", ..., or no section when `count` is negative. Returns 0,
        /// or -1 with a Python error pending.
        /// </summary>
        public static int Sections(int count, PyObjectOutArg* outArg)
        {
            return Handed.Out(() =>
            {
                var sections = new SectionCollection();
                if (count >= 0)
                {
                    var first = new Section { Name = "Default" };
                    for (int i = 0; i < count; ++i) first.Zeduva.Add(new ProbeSlide { Name = $"s{i}" });
                    sections.Add(first);
                }
                return sections;
            }, outArg);
        }
    }
}
