using System.Drawing.Drawing2D;

namespace Zelkor.Zeduva
{
    /// <summary>
    /// One drawn piece of a geometry shape: the shape it belongs to, its outline and where its
    /// fill and stroke come from. Built from a geometry path, it takes its fill from the path's
    /// fill mode and strokes with the shape where the path is stroked; its text names that path.
    /// </summary>
    public partial class ShapeElement : IShapeElement
    {
        private readonly IGeometryPath path;

        public ShapeElement()
        {
        }

        public ShapeElement(Shape parent, IGeometryPath path)
        {
            ParentShape = parent;
            this.path = path;
            if (path is GeometryPath geometry)
            {
                FillSource = (ShapeElementFillSource)(byte)geometry.FillMode;
                StrokeSource = geometry.Stroke ? ShapeElementStrokeSource.SHAPE : ShapeElementStrokeSource.NO_STROKE;
            }
        }

        public Shape ParentShape { get; set; }

        public GraphicsPath GraphicsPath { get; set => Parts.Store(this, ref field, value); } = new GraphicsPath();

        public ShapeElementFillSource FillSource { get; set; } = ShapeElementFillSource.SHAPE;

        public ShapeElementStrokeSource StrokeSource { get; set; } = ShapeElementStrokeSource.SHAPE;

        public override string ToString() => path == null ? "element" : $"element of {path}";
    }
}
