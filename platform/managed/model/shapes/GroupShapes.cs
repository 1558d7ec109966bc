using System.Collections.Generic;
using System.Linq;

namespace Zelkor.Zeduva
{
    /// <summary>
    /// A shape that holds other shapes. Its shape lock and group lock are one lock object; its child
    /// shapes are a collection of its own on its slide (they follow the group to another slide),
    /// unless another was set. A group made from an SVG image keeps the image.
    /// </summary>
    public partial class GroupShape : Shape, IShape, ISlideComponent, IPresentationComponent, IHyperlinkContainer,
                                      IGroupShape
    {
        private global::Zelkor.Zeduva.GroupShapeLock groupLock;

        public GroupShape() => groupLock = new global::Zelkor.Zeduva.GroupShapeLock { Owner = this };

        /// <summary>A group put on another slide takes its shapes along: they move to a collection of
        /// its own on that slide.</summary>
        protected override void Moved()
        {
            using var entered = Nesting.Enter(this);
            if (!(shapes is ShapeCollection own) || !ReferenceEquals(own.ParentGroup, this) || ReferenceEquals(own.Slide, Slide))
                return;
            var moved = new ShapeCollection(Slide, this);
            foreach (var child in own.ToArray())
            {
                own.Remove(child);
                moved.Add(child);
                if (child is Shape model)
                {
                    model.Slide = Slide;
                    model.Presentation = Slide?.Presentation;
                }
            }
            Parts.Store(this, ref shapes, moved);
        }

        /// <summary>A group's frame is the box of the shapes it holds at any depth (their frames as
        /// they are, rotation aside), with the group's own rotation and flips; a group that holds no
        /// shape reads the frame it keeps.</summary>
        private protected override IShapeFrame Framed(IShapeFrame kept) =>
            Box() is { } box
                ? new ShapeFrame(box.X, box.Y, box.Width, box.Height, kept?.FlipH ?? NullableBool.FALSE,
                                 kept?.FlipV ?? NullableBool.FALSE, kept?.Rotation ?? 0)
                : kept;

        /// <summary>A new frame moves and scales the shapes in the group from the box they make into
        /// it, and the group keeps it; along a side the box does not span (shapes of no width there,
        /// as lines are) the shapes move and each grows by the size given, as a line would. A frame,
        /// or a box, that is not finite cannot scale them, nor can one that would make a place or
        /// size that is not finite of theirs; nor can a width or height below zero, nor one that the
        /// shapes would span none of or that they could not be scaled back from to the box they make
        /// now (see <see cref="Returns"/>): it is refused, and nothing changes. A frame of the box's
        /// size is a move, and is refused as one.</summary>
        private protected override void Reframed(IShapeFrame value)
        {
            foreach (var (shape, frame) in Rescaled(value)) shape.ScaledTo(frame);
            base.Reframed(value);
        }

        /// <summary>The frames that the shapes under the group take for a new frame of the group
        /// (none where it keeps the box), or the refusal of one that cannot scale them (see
        /// <see cref="Reframed"/>): asked alone, it changes nothing.</summary>
        internal List<(Shape Shape, ShapeFrame Frame)> Rescaled(IShapeFrame value)
        {
            // A frame that keeps the box (a new rotation or flip) leaves the shapes as they are.
            if (value == null || Box() is not { } box ||
                value.X == box.X && value.Y == box.Y && value.Width == box.Width && value.Height == box.Height)
                return new List<(Shape Shape, ShapeFrame Frame)>();
            if (!Finite(value.X, value.Y, value.Width, value.Height) || !Finite(box.X, box.Y, box.Width, box.Height))
                throw Unscalable();
            bool move = value.Width == box.Width && value.Height == box.Height;
            if (value.Width < 0 || value.Height < 0) throw Unsized();
            var moved = Scaled(box, value);
            if (moved.Any(each => !Finite(each.Frame.X, each.Frame.Y, each.Frame.Width, each.Frame.Height)))
                throw move ? Unplaced() : Unscalable();
            foreach (var (shape, frame) in moved)
                if (!shape.ScalesTo(frame)) throw Unlined();
            var now = BoxOf(moved.Select(each => (IShapeFrame)each.Frame));
            if (now is not { } made || !Back(box.Width, value.Width, made.Width) || !Back(box.Height, value.Height, made.Height) ||
                !Returns(box, made, moved))
                throw move ? Unplaced() : Unsized();
            return moved;
        }

        /// <summary>The frames that the leaves under the group take where their box goes into the
        /// frame given (see <see cref="Reframed"/>).</summary>
        private List<(Shape Shape, ShapeFrame Frame)> Scaled(System.Drawing.RectangleF box, IShapeFrame value)
        {
            var moved = new List<(Shape Shape, ShapeFrame Frame)>();
            foreach (var shape in Leaves())
                if (shape.Frame is { } frame) moved.Add((shape, Scaled(box, value, frame)));
            return moved;
        }

        /// <summary>A frame of the box given, scaled with it into the frame given.</summary>
        private static ShapeFrame Scaled(System.Drawing.RectangleF box, IShapeFrame value, IShapeFrame frame)
        {
            float across = box.Width > 0 ? value.Width / box.Width : 1, down = box.Height > 0 ? value.Height / box.Height : 1;
            float wider = box.Width > 0 ? 0 : value.Width, taller = box.Height > 0 ? 0 : value.Height;
            return new ShapeFrame(value.X + (frame.X - box.X) * across, value.Y + (frame.Y - box.Y) * down,
                                  frame.Width * across + wider, frame.Height * down + taller, frame.FlipH, frame.FlipV, frame.Rotation);
        }

        /// <summary>Whether the frames the shapes take in their new box (`made`) come back, scaled from
        /// it to the box they made (along each side that box spans), as closely as single-precision
        /// frames hold where the shapes lie now: within a hundredth of a point, or, where they lie far
        /// out, a few steps of single precision there. A size so small that single precision loses
        /// where the shapes lay cannot be undone, and is refused as a size of zero is; so is a place
        /// so far out that it loses where they lay within the box (a move keeps the box's size, so
        /// what single precision loses out there comes back whole). A size the shapes took always can
        /// be undone, and so can the size they had: lines of no width that took a width come back to
        /// none.</summary>
        private static bool Returns(System.Drawing.RectangleF box, System.Drawing.RectangleF made, List<(Shape Shape, ShapeFrame Frame)> moved)
        {
            float across = Near(box.Left, box.Right), down = Near(box.Top, box.Bottom);
            var to = new ShapeFrame(box.X, box.Y, box.Width, box.Height, NullableBool.FALSE, NullableBool.FALSE, 0);
            foreach (var (shape, frame) in moved)
            {
                var was = shape.Frame;
                var back = Scaled(made, to, frame);
                if (box.Width > 0 && (System.Math.Abs(back.X - was.X) > across || System.Math.Abs(back.Width - was.Width) > across) ||
                    box.Height > 0 && (System.Math.Abs(back.Y - was.Y) > down || System.Math.Abs(back.Height - was.Height) > down))
                    return false;
            }
            return true;
        }

        /// <summary>How far a place along a side may come back from where it was: a hundredth of a
        /// point, or sixteen steps of single precision at the farthest of the places given (each
        /// scaling rounds a few times, at the magnitude it works at).</summary>
        private static float Near(params float[] places)
        {
            float far = 0;
            foreach (float place in places) far = System.Math.Max(far, System.Math.Abs(place));
            return System.Math.Max(0.01f, 16 * far * (1f / (1 << 24)));
        }

        /// <summary>Whether the shapes, along a side their box spanned `was` of and now spans `made`
        /// of, given the size `given` there, can be scaled back: a side given a size is spanned, and
        /// the way back to what it was is finite. A side given no size spans none, and its way back
        /// grows each shape by what the side was, which brings back shapes that each spanned it all
        /// (lines that were given a width) and no others (see <see cref="Returns"/>).</summary>
        private static bool Back(float was, float given, float made) =>
            made > 0 ? float.IsFinite(was / made) : given == 0;

        private static bool Finite(float x, float y, float width, float height) =>
            float.IsFinite(x) && float.IsFinite(y) && float.IsFinite(width) && float.IsFinite(height);

        private static System.ArgumentException Unscalable() => new System.ArgumentException(
            "The group's shapes cannot be scaled to the frame given: the frame, the box of the shapes and what the shapes would " +
            "become must be finite numbers.");

        private static System.ArgumentException Unlined() => new System.ArgumentException(
            "The group's shapes cannot be scaled to the frame given: a table's columns or rows could not make the size it would " +
            "have.");

        private static System.ArgumentException Unplaced() => new System.ArgumentException(
            "The group's shapes cannot be moved to the place given: single precision out there could not bring them back to " +
            "where they lie.");

        private static System.ArgumentException Unsized() => new System.ArgumentException(
            "The group's shapes cannot be scaled to the size given: a width or height below zero, or one the shapes would span " +
            "none of or could not be scaled back from, is refused.");

        /// <summary>The shapes under the group that are no groups, read without making a part.</summary>
        private IEnumerable<Shape> Leaves() =>
            Tree.PreOrder(Own(this), shape => shape is GroupShape group ? Own(group) : Enumerable.Empty<IShape>())
                .OfType<Shape>().Where(shape => !(shape is GroupShape));

        private static IEnumerable<IShape> Own(GroupShape group) => group.shapes?.Cast<IShape>() ?? Enumerable.Empty<IShape>();

        /// <summary>The box of the shapes under the group, or null where it holds none.</summary>
        private System.Drawing.RectangleF? Box() => BoxOf(Leaves().Select(shape => shape.Frame));

        /// <summary>The box of the frames, or null where there are none.</summary>
        private static System.Drawing.RectangleF? BoxOf(IEnumerable<IShapeFrame> frames)
        {
            float left = float.PositiveInfinity, top = float.PositiveInfinity;
            float right = float.NegativeInfinity, bottom = float.NegativeInfinity;
            foreach (var frame in frames)
            {
                if (frame == null) continue;
                (left, top) = (System.Math.Min(left, frame.X), System.Math.Min(top, frame.Y));
                (right, bottom) = (System.Math.Max(right, frame.X + frame.Width), System.Math.Max(bottom, frame.Y + frame.Height));
            }
            return left <= right ? System.Drawing.RectangleF.FromLTRB(left, top, right, bottom) : null;
        }

        public new IGroupShapeLock ShapeLock => groupLock;

        public IGroupShapeLock GroupShapeLock => groupLock;

        [MadeOnRead] private IShapeCollection shapes;

        public IShapeCollection Shapes
        {
            get => shapes ?? Parts.Store(this, ref shapes, MadeOnRead.Made(() => new ShapeCollection(Slide, this)));
            set => Parts.Store(this, ref shapes, value);
        }

        /// <summary>The SVG image the group was made from, or null.</summary>
        internal ISvgImage SvgImage { get; set => Parts.Store(this, ref field, value); }

        public IShape AsIShape => this;

        /// <summary>The shapes right under a shape: a group's shapes, none under another shape.</summary>
        internal static IEnumerable<IShape> ShapesOf(IShape shape) =>
            shape is IGroupShape group ? group.Shapes.Cast<IShape>() : Enumerable.Empty<IShape>();
    }

    /// <summary>The lock of a group shape: each flag keeps what was set; no lock is set while every
    /// flag is clear.</summary>
    public partial class GroupShapeLock : BaseShapeLock, IGroupShapeLock
    {
        public bool GroupingLocked { get; set; }
        public bool UngroupingLocked { get; set; }
        public bool SelectLocked { get; set; }
        public bool RotationLocked { get; set; }
        public bool AspectRatioLocked { get; set; }
        public bool PositionLocked { get; set; }
        public bool SizeLocked { get; set; }

        public override bool NoLocks =>
            !(GroupingLocked || UngroupingLocked || SelectLocked || RotationLocked || AspectRatioLocked ||
              PositionLocked || SizeLocked);

        public IBaseShapeLock AsIBaseShapeLock => this;
    }
}
