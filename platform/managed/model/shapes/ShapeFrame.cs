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

        /// <summary>A frame that says nothing of its own: a placeholder's that takes all of it from its base.</summary>
        internal static ShapeFrame Undefined() =>
            new ShapeFrame(float.NaN, float.NaN, float.NaN, float.NaN, NullableBool.NOT_DEFINED, NullableBool.NOT_DEFINED, float.NaN);

        /// <summary>Whether the frame says every one of its values.</summary>
        internal bool IsDefined =>
            !float.IsNaN(X) && !float.IsNaN(Y) && !float.IsNaN(Width) && !float.IsNaN(Height) && !float.IsNaN(Rotation)
            && FlipH != NullableBool.NOT_DEFINED && FlipV != NullableBool.NOT_DEFINED;

        /// <summary>The frame's values where it says them, else the other frame's, else 0 and no flip.</summary>
        internal static ShapeFrame Over(IShapeFrame own, IShapeFrame under)
        {
            float Value(float? mine, float? theirs) =>
                mine is float m && !float.IsNaN(m) ? m : theirs is float t && !float.IsNaN(t) ? t : 0;
            NullableBool Flip(NullableBool? mine, NullableBool? theirs) =>
                mine is NullableBool m && m != NullableBool.NOT_DEFINED ? m
                : theirs is NullableBool t && t != NullableBool.NOT_DEFINED ? t : NullableBool.FALSE;
            return new ShapeFrame(Value(own?.X, under?.X), Value(own?.Y, under?.Y), Value(own?.Width, under?.Width),
                                  Value(own?.Height, under?.Height), Flip(own?.FlipH, under?.FlipH), Flip(own?.FlipV, under?.FlipV),
                                  Value(own?.Rotation, under?.Rotation));
        }
    }

    /// <summary>A placeholder: its orientation, size, type and index keep what was set.</summary>
    public partial class Placeholder : IPlaceholder
    {
        public Placeholder() { }

        internal Placeholder(PlaceholderType type, uint index, PlaceholderSize size, Orientation orientation) =>
            (Type, Index, Size, Orientation) = (type, index, size, orientation);

        /// <summary>A new placeholder like the given one (a default one for null).</summary>
        internal static Placeholder Like(IPlaceholder other) =>
            other == null ? new Placeholder() : new Placeholder(other.Type, other.Index, other.Size, other.Orientation);

        public Orientation Orientation { get; set; }

        public PlaceholderSize Size { get; set; }

        public PlaceholderType Type { get; set; }

        public uint Index { get; set; }
    }
}
