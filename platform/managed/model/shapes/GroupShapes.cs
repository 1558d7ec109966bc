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
            shapes = moved;
        }

        public new IGroupShapeLock ShapeLock => groupLock;

        public IGroupShapeLock GroupShapeLock => groupLock;

        [MadeOnRead] private IShapeCollection shapes;

        public IShapeCollection Shapes
        {
            get => shapes ??= MadeOnRead.Made(() => new ShapeCollection(Slide, this));
            set => shapes = value;
        }

        /// <summary>The SVG image the group was made from, or null.</summary>
        internal ISvgImage SvgImage { get; set; }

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
