using System;
using Zelkor.WrpGen.Interop;

namespace Zelkor.WrpGen.Testing
{
    /// <summary>Test entries that hand Python hyperlink queries with their managers, a slide and a
    /// text field, the way shapes, portions and presentations hand them over.</summary>
    public static unsafe class HyperlinksProbe
    {
        private static Zelkor.Zeduva.HyperlinkQueries queries;

        /// <summary>
        /// Fills the out record with new hyperlink queries over `count` new auto shapes,
        /// each with a manager and no hyperlink yet. Returns 0, or -1 with a Python error
        /// pending.
        /// </summary>
        public static int Queries(int count, PyObjectOutArg* outArg)
        {
            return Handed.Out(() =>
            {
                queries = new Zelkor.Zeduva.HyperlinkQueries();
                for (int i = 0; i < count; ++i)
                {
                    var shape = new Zelkor.Zeduva.AutoShape();
                    queries.Managers.Add(new Zelkor.Zeduva.HyperlinkManager(shape));
                }
                return queries;
            }, outArg);
        }

        /// <summary>
        /// Fills the out record with the manager `index` of the queries that `Queries` made last.
        /// Returns 0, or -1 with a Python error pending.
        /// </summary>
        public static int Manager(int index, PyObjectOutArg* outArg)
        {
            return Handed.Out(() => queries.Managers[index], outArg);
        }

        /// <summary>Fills the out record with a new slide. Returns 0, or -1 with a Python error pending.</summary>
        public static int Slide(PyObjectOutArg* outArg)
        {
            return Handed.Out(() => new Zelkor.Zeduva.Slide(), outArg);
        }

        /// <summary>Fills the out record with a new field of the kind "slidenum". Returns 0, or -1
        /// with a Python error pending.</summary>
        public static int Field(PyObjectOutArg* outArg)
        {
            return Handed.Out(() => new Zelkor.Zeduva.Field { Type = Zelkor.Zeduva.FieldType.SlideNumber }, outArg);
        }
    }
}
