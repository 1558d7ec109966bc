using Zelkor.WrpGen.Interop;
using Zelkor.Zeduva;

namespace Zelkor.WrpGen.Testing
{
    /// <summary>A test entry that hands Python a presentation whose slide holds an ink shape, as a
    /// presentation read from a file that has pen strokes would.</summary>
    public static unsafe class InkProbe
    {
        /// <summary>Fills the out record with a new presentation whose first slide holds only a rectangle
        /// and then an ink shape named "Strokes" at (10, 20), 30 wide and 40 high. Returns 0, or -1
        /// with a Python error pending.</summary>
        public static int Deck(PyObjectOutArg* outArg)
        {
            return Handed.Out(() =>
            {
                var presentation = new Presentation();
                var slide = ((SlideCollection)presentation.Zeduva)[0];
                var shapes = (ShapeCollection)slide.Shapes;
                shapes.Clear();
                shapes.AddAutoShape(ShapeType.RECTANGLE, 0, 0, 5, 5);
                var ink = new Zelkor.Zeduva.Ink.Ink { Name = "Strokes", X = 10, Y = 20, Width = 30, Height = 40 };
                shapes.Add(ink);
                ink.Slide = slide;
                ink.Presentation = presentation;
                return presentation;
            }, outArg);
        }
    }
}
