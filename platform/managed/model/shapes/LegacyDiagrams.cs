namespace Zelkor.Zeduva
{
    /// <summary>
    /// A diagram of the older format. Converting it to a group shape gives a new, empty group each
    /// time; it has no SmartArt form to convert to.
    /// </summary>
    public partial class LegacyDiagram : GraphicalObject, ILegacyDiagram
    {
        public LegacyDiagram() { }

        public global::Zelkor.Zeduva.SmartArt.ISmartArt ConvertToSmartArt() => null;

        public IGroupShape ConvertToGroupShape() => new GroupShape();

        public IGraphicalObject AsIGraphicalObject => this;
    }

    /// <summary>The lock of a graphical object: each flag keeps what was set; no lock is set while
    /// every flag is clear.</summary>
    public partial class GraphicalObjectLock : BaseShapeLock, IGraphicalObjectLock
    {
        public bool GroupingLocked { get; set; }
        public bool DrilldownLocked { get; set; }
        public bool SelectLocked { get; set; }
        public bool AspectRatioLocked { get; set; }
        public bool PositionLocked { get; set; }
        public bool SizeLocked { get; set; }

        public override bool NoLocks =>
            !(GroupingLocked || DrilldownLocked || SelectLocked || AspectRatioLocked || PositionLocked || SizeLocked);

        public IBaseShapeLock AsIBaseShapeLock => this;
    }
}
