using System.Drawing;

namespace Zelkor.Zeduva
{
    /// <summary>
    /// A shape's frame: position, size, the two flips and the rotation, as made. Two frames are
    /// equal when all of these are; a clone is a new frame of the same values.
    /// </summary>
    public partial class ShapeFrame : IShapeFrame
    {
        public ShapeFrame() : this(0, 0, 0, 0, NullableBool.FALSE, NullableBool.FALSE, 0) { }

        public ShapeFrame(float x, float y, float width, float height, NullableBool flip_h, NullableBool flip_v,
                          float rotation_angle)
        {
            (X, Y, Width, Height, FlipH, FlipV, Rotation) = (x, y, width, height, flip_h, flip_v, rotation_angle);
        }

        public object Clone() => CloneT();

        public IShapeFrame CloneT() => new ShapeFrame(X, Y, Width, Height, FlipH, FlipV, Rotation);

        public bool Equals(ShapeFrame value) =>
            value != null && value.X == X && value.Y == Y && value.Width == Width && value.Height == Height &&
            value.FlipH == FlipH && value.FlipV == FlipV && value.Rotation == Rotation;

        public float X { get; }

        public float Y { get; }

        public float Width { get; }

        public float Height { get; }

        public float Rotation { get; }

        public float CenterX => X + Width / 2;

        public float CenterY => Y + Height / 2;

        public NullableBool FlipH { get; }

        public NullableBool FlipV { get; }

        public RectangleF Rectangle => new RectangleF(X, Y, Width, Height);
    }

    /// <summary>A placeholder: its orientation, size, type and index keep what was set.</summary>
    public partial class Placeholder : IPlaceholder
    {
        public Placeholder() { }

        public Orientation Orientation { get; set; }

        public PlaceholderSize Size { get; set; }

        public PlaceholderType Type { get; set; }

        public uint Index { get; set; }
    }
}
