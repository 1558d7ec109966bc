namespace Zelkor.Zeduva
{
    /// <summary>
    /// A geometry shape that shows a picture: the image it was made with is the picture of a
    /// picture fill of its own (made on first use). Its relative scales start at the picture's own
    /// size (1). Its shape lock and picture-frame lock are one lock object; a copy of the frame has
    /// copies of both parts.
    /// </summary>
    public partial class PictureFrame : GeometryShape, IPictureFrame
    {
        private PictureFrameLock frameLock;
        [MadeOnRead] private PictureFillFormat pictureFormat;

        public PictureFrame()
        {
            frameLock = new PictureFrameLock { Owner = this };
        }

        /// <summary>The image shown: that of the picture of the frame's fill.</summary>
        internal IPPImage Image
        {
            get => PictureFormat.Picture.Image;
            set => PictureFormat.Picture.Image = value;
        }

        public new IPictureFrameLock ShapeLock => frameLock;

        IBaseShapeLock IShape.ShapeLock => frameLock;

        public IPictureFrameLock PictureFrameLock => frameLock;

        public IPictureFillFormat PictureFormat =>
            pictureFormat ?? Parts.Store(this, ref pictureFormat, MadeOnRead.Made(() => new PictureFillFormat(this)));

        public float RelativeScaleHeight { get; set; } = 1;

        public float RelativeScaleWidth { get; set; } = 1;

        public IGeometryShape AsIGeometryShape => this;
    }

    /// <summary>The lock of a picture frame: each of its eleven flags keeps what was set; no lock is
    /// set while every flag is clear.</summary>
    public partial class PictureFrameLock : BaseShapeLock, IPictureFrameLock
    {
        public bool GroupingLocked { get; set; }
        public bool SelectLocked { get; set; }
        public bool RotationLocked { get; set; }
        public bool AspectRatioLocked { get; set; }
        public bool PositionLocked { get; set; }
        public bool SizeLocked { get; set; }
        public bool EditPointsLocked { get; set; }
        public bool AdjustHandlesLocked { get; set; }
        public bool ArrowheadsLocked { get; set; }
        public bool ShapeTypeLocked { get; set; }
        public bool CropLocked { get; set; }

        public override bool NoLocks =>
            !(GroupingLocked || SelectLocked || RotationLocked || AspectRatioLocked || PositionLocked || SizeLocked ||
              EditPointsLocked || AdjustHandlesLocked || ArrowheadsLocked || ShapeTypeLocked || CropLocked);

        public IBaseShapeLock AsIBaseShapeLock => this;
    }
}
