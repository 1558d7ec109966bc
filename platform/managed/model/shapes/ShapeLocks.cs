namespace Zelkor.Zeduva
{
    /// <summary>The base of the shape locks: with no flag of its own, it has no lock set. A lock is
    /// a part of its shape, which lies where the shape lies.</summary>
    public partial class BaseShapeLock : IBaseShapeLock, IPart
    {
        /// <summary>The shape whose lock this is, or null.</summary>
        internal object Owner { get; set; }

        object IPart.Owner { get => Owner; set => Owner = value; }

        public virtual bool NoLocks => true;
    }

    /// <summary>The lock of an auto shape: each flag keeps what was set; no lock is set while every
    /// flag is clear.</summary>
    public partial class AutoShapeLock : BaseShapeLock, IAutoShapeLock
    {
        public bool GroupingLocked { get; set; }
        public bool SelectLocked { get; set; }
        public bool RotateLocked { get; set; }
        public bool AspectRatioLocked { get; set; }
        public bool PositionLocked { get; set; }
        public bool SizeLocked { get; set; }
        public bool EditPointsLocked { get; set; }
        public bool AdjustHandlesLocked { get; set; }
        public bool ArrowheadsLocked { get; set; }
        public bool ShapeTypeLocked { get; set; }
        public bool TextLocked { get; set; }

        public override bool NoLocks =>
            !(GroupingLocked || SelectLocked || RotateLocked || AspectRatioLocked || PositionLocked || SizeLocked ||
              EditPointsLocked || AdjustHandlesLocked || ArrowheadsLocked || ShapeTypeLocked || TextLocked);

        public IBaseShapeLock AsIBaseShapeLock => this;
    }

    /// <summary>The lock of a connector: as an auto shape's, with a move flag for the position and no
    /// text flag.</summary>
    public partial class ConnectorLock : BaseShapeLock, IConnectorLock
    {
        public bool GroupingLocked { get; set; }
        public bool SelectLocked { get; set; }
        public bool RotateLocked { get; set; }
        public bool AspectRatioLocked { get; set; }
        public bool PositionMove { get; set; }
        public bool SizeLocked { get; set; }
        public bool EditPointsLocked { get; set; }
        public bool AdjustHandlesLocked { get; set; }
        public bool ArrowheadsLocked { get; set; }
        public bool ShapeTypeLocked { get; set; }

        public override bool NoLocks =>
            !(GroupingLocked || SelectLocked || RotateLocked || AspectRatioLocked || PositionMove || SizeLocked ||
              EditPointsLocked || AdjustHandlesLocked || ArrowheadsLocked || ShapeTypeLocked);

        public IBaseShapeLock AsIBaseShapeLock => this;
    }
}
