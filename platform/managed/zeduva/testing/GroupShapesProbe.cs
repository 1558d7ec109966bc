using System;
using Zelkor.WrpGen.Interop;

namespace Zelkor.WrpGen.Testing
{
    /// <summary>Test entries that hand Python group shapes, legacy diagrams and graphical objects, the
    /// way a shape collection hands its shapes over.</summary>
    public static unsafe class GroupShapesProbe
    {
        /// <summary>
        /// Fills the out record with a new shape: 0 a group shape holding a shape collection, 1 a
        /// legacy diagram, 2 a group shape of a type of its own (known to Python only by its
        /// interface), 3 such a legacy diagram, which converts to nothing, 4 such a graphical object, 5
        /// such a group-shape lock, 6 such a graphical-object lock.
        /// Returns 0, or -1 with a Python error pending.
        /// </summary>
        public static int Shape(int which, PyObjectOutArg* outArg)
        {
            return Handed.Out(() =>
            {
                switch (which)
                {
                    case 0: return new Zelkor.Zeduva.GroupShape();
                    case 1: return new Zelkor.Zeduva.LegacyDiagram();
                    case 2: return new OwnGroup();
                    case 3: return new OwnDiagram();
                    case 4: return new OwnGraphicalObject();
                    case 5: return new OwnGroupLock();
                    case 6: return new OwnGraphicalObjectLock();
                    default: throw new ArgumentOutOfRangeException(nameof(which));
                }
            }, outArg);
        }

        /// <summary>
        /// Fills the out record with a new presentation whose first slide holds only a group shape that
        /// holds an auto shape (alternative text "inside") and then: 0 the group itself, 1 a group
        /// that holds the first. The model refuses no such shape through its own calls, which never
        /// put a shape that exists into a collection; a damaged graph could hold one.
        /// Returns 0, or -1 with a Python error pending.
        /// </summary>
        public static int HoldingItself(int which, PyObjectOutArg* outArg)
        {
            return Handed.Out(() =>
            {
                var presentation = new Zelkor.Zeduva.Presentation();
                var slideShapes = (Zelkor.Zeduva.ShapeCollection)((Zelkor.Zeduva.SlideCollection)presentation.Zeduva)[0].Shapes;
                slideShapes.Clear();
                var group = slideShapes.AddGroupShape();
                group.Shapes.AddAutoShape(Zelkor.Zeduva.ShapeType.RECTANGLE, 0, 0, 1, 1).AlternativeText = "inside";
                var shapes = (Zelkor.Zeduva.ShapeCollection)group.Shapes;
                switch (which)
                {
                    case 0: shapes.Add(group); break;
                    case 1: ((Zelkor.Zeduva.ShapeCollection)shapes.AddGroupShape().Shapes).Add(group); break;
                    default: throw new ArgumentOutOfRangeException(nameof(which));
                }
                return presentation;
            }, outArg);
        }

        private sealed class OwnGroup : Zelkor.Zeduva.GroupShape { }

        private sealed class OwnGraphicalObject : Zelkor.Zeduva.GraphicalObject { }

        private sealed class OwnGroupLock : Zelkor.Zeduva.GroupShapeLock { }

        private sealed class OwnGraphicalObjectLock : Zelkor.Zeduva.GraphicalObjectLock { }

        private sealed class OwnDiagram : Zelkor.Zeduva.LegacyDiagram, Zelkor.Zeduva.ILegacyDiagram
        {
            Zelkor.Zeduva.IGroupShape Zelkor.Zeduva.ILegacyDiagram.ConvertToGroupShape() => null;
        }
    }
}
