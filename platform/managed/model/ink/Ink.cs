namespace Zelkor.Zeduva.Ink
{
    /// <summary>A shape that holds pen strokes: a graphical object with no members of its own.</summary>
    public partial class Ink : GraphicalObject, IInk
    {
        public Ink() { }

        public IGraphicalObject AsIGraphicalObject => this;
    }
}
