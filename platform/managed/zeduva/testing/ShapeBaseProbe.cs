using System;
using Zelkor.WrpGen.Interop;

namespace Zelkor.WrpGen.Testing
{
    /// <summary>Test entries that hand Python a plain shape, frames and placeholders, the way a
    /// shape collection and a shape's properties hand them over.</summary>
    public static unsafe class ShapeBaseProbe
    {
        /// <summary>
        /// Fills the out record with: 0 a plain shape at (1, 2) sized 30 x 40, named "s"; 1 a plain
        /// shape filling a title placeholder of a slide whose layout's title is an auto shape; 2 a frame whose managed type derives from
        /// ShapeFrame (so it comes back as the interface); 3 a placeholder of the highest index.
        /// Returns 0, or -1 with a Python error pending.
        /// </summary>
        public static int Make(int which, PyObjectOutArg* outArg)
        {
            return Handed.Out(() =>
            {
                switch (which)
                {
                    case 0:
                        return new Zelkor.Zeduva.Shape
                        {
                            Name = "s",
                            Frame = new Zelkor.Zeduva.ShapeFrame(1, 2, 30, 40, Zelkor.Zeduva.NullableBool.TRUE,
                                                                 Zelkor.Zeduva.NullableBool.FALSE, 0)
                        };
                    case 1:
                        var layout = new Zelkor.Zeduva.LayoutSlide();
                        layout.Shapes.AddAutoShape(Zelkor.Zeduva.ShapeType.RECTANGLE, 0, 0, 10, 10).AddPlaceholder(null);
                        var filling = new Zelkor.Zeduva.Shape { Slide = new Zelkor.Zeduva.Slide { LayoutSlide = layout } };
                        filling.AddPlaceholder(null);
                        return filling;
                    case 2: return new OwnFrame();
                    case 3: return new Zelkor.Zeduva.Placeholder { Index = uint.MaxValue };
                    default: throw new ArgumentOutOfRangeException(nameof(which));
                }
            }, outArg);
        }

        /// <summary>A frame whose managed type has no Python type of its own.</summary>
        private sealed class OwnFrame : Zelkor.Zeduva.ShapeFrame
        {
            internal OwnFrame() : base(5, 6, 7, 8, Zelkor.Zeduva.NullableBool.NOT_DEFINED, Zelkor.Zeduva.NullableBool.TRUE, 9) { }
        }
    }
}
