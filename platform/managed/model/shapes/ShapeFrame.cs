using System;
using System.Collections.Generic;
using System.Drawing;
using System.Linq;

namespace Zelkor.Zeduva
{
    /// <summary>
    /// A shape's frame: position, size, the two flips and the rotation, as made. A frame made from
    /// values says each of them, NaN as much as any other number; only the model makes a frame
    /// that leaves values unsaid (a placeholder's that takes them from its base), which it holds
    /// apart from every number, and which the frame reads as NaN (a flip as NOT_DEFINED). Two
    /// frames are equal when all of these are; a clone is a new frame of the same values.
    /// </summary>
    public partial class ShapeFrame : IShapeFrame
    {
        /// <summary>The values the frame says; null where it leaves one unsaid.</summary>
        [SavedAsBefore("ShapeFrame.X")] private readonly float? x;
        [SavedAsBefore("ShapeFrame.Y")] private readonly float? y;
        [SavedAsBefore("ShapeFrame.Width")] private readonly float? width;
        [SavedAsBefore("ShapeFrame.Height")] private readonly float? height;
        [SavedAsBefore("ShapeFrame.Rotation")] private readonly float? rotation;

        public ShapeFrame() : this(0, 0, 0, 0, NullableBool.FALSE, NullableBool.FALSE, 0) { }

        public ShapeFrame(float x, float y, float width, float height, NullableBool flip_h, NullableBool flip_v,
                          float rotation_angle)
            : this((float?)x, y, width, height, flip_h, flip_v, rotation_angle) { }

        private ShapeFrame(float? x, float? y, float? width, float? height, NullableBool flipH, NullableBool flipV, float? rotation)
        {
            (this.x, this.y, this.width, this.height, this.rotation) = (x, y, width, height, rotation);
            (FlipH, FlipV) = (flipH, flipV);
        }

        public object Clone() => CloneT();

        public IShapeFrame CloneT() => new ShapeFrame(x, y, width, height, FlipH, FlipV, rotation);

        public bool Equals(ShapeFrame value) =>
            value != null && value.x == x && value.y == y && value.width == width && value.height == height &&
            value.FlipH == FlipH && value.FlipV == FlipV && value.rotation == rotation;

        public float X => x ?? float.NaN;

        public float Y => y ?? float.NaN;

        public float Width => width ?? float.NaN;

        public float Height => height ?? float.NaN;

        public float Rotation => rotation ?? float.NaN;

        public float CenterX => X + Width / 2;

        public float CenterY => Y + Height / 2;

        public NullableBool FlipH { get; }

        public NullableBool FlipV { get; }

        public RectangleF Rectangle => new RectangleF(X, Y, Width, Height);

        /// <summary>A frame that says nothing of its own: a placeholder's that takes all of it from its base.</summary>
        internal static ShapeFrame Undefined() =>
            new ShapeFrame(null, null, null, null, NullableBool.NOT_DEFINED, NullableBool.NOT_DEFINED, null);

        /// <summary>Whether the frame says every one of its values.</summary>
        internal bool IsDefined =>
            x.HasValue && y.HasValue && width.HasValue && height.HasValue && rotation.HasValue
            && FlipH != NullableBool.NOT_DEFINED && FlipV != NullableBool.NOT_DEFINED;

        /// <summary>The frame in effect along a chain of frames, nearest first: each value is the
        /// first that one of them says, else 0 and no flip. A frame of another class says all its
        /// values; a null frame none.</summary>
        internal static ShapeFrame Over(IEnumerable<IShapeFrame> chain)
        {
            var frames = chain as IShapeFrame[] ?? chain.ToArray();
            float Value(Func<ShapeFrame, float?> said, Func<IShapeFrame, float> value) =>
                InEffect.First(frames, frame => frame is ShapeFrame own ? said(own) : value(frame), 0f);
            NullableBool Flip(Func<IShapeFrame, NullableBool> flip) =>
                InEffect.Kind(frames, flip, NullableBool.NOT_DEFINED, NullableBool.FALSE);
            return new ShapeFrame(Value(f => f.x, f => f.X), Value(f => f.y, f => f.Y), Value(f => f.width, f => f.Width),
                                  Value(f => f.height, f => f.Height), Flip(f => f.FlipH), Flip(f => f.FlipV),
                                  Value(f => f.rotation, f => f.Rotation));
        }
    }

    /// <summary>A placeholder: its orientation, size, type and index, fixed when it is made, so that
    /// any deck may share it.</summary>
    public partial class Placeholder : IPlaceholder
    {
        public Placeholder() { }

        internal Placeholder(PlaceholderType type, uint index, PlaceholderSize size, Orientation orientation) =>
            (Type, Index, Size, Orientation) = (type, index, size, orientation);

        /// <summary>A new placeholder like the given one (a default one for null).</summary>
        internal static Placeholder Like(IPlaceholder other) =>
            other == null ? new Placeholder() : new Placeholder(other.Type, other.Index, other.Size, other.Orientation);

        public Orientation Orientation { get; init; }

        public PlaceholderSize Size { get; init; }

        public PlaceholderType Type { get; init; }

        public uint Index { get; init; }
    }
}
