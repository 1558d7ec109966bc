using System.Drawing;

namespace Zelkor.Zeduva
{
    /// <summary>A part of a 3-D format that lies where its owner lies: on the owner's slide, in
    /// the owner's presentation; a part without an owner (a bevel made on its own) lies nowhere.</summary>
    public abstract partial class ThreeDPart : PVIObject, ISlideComponent
    {
        protected ThreeDPart(ISlideComponent owner) => Owner = owner;
    }

    /// <summary>
    /// The 3-D look of a shape. Until told otherwise it has no contour, extrusion or depth and an
    /// undefined material; it keeps a top and a bottom bevel, a contour and an extrusion colour, a
    /// camera and a light rig of its own.
    /// </summary>
    public partial class ThreeDFormat : ThreeDPart, IThreeDFormat
    {
        private ShapeBevel bevelTop;
        private ShapeBevel bevelBottom;
        private Camera camera;
        private LightRig lightRig;

        internal ThreeDFormat(ISlideComponent owner) : base(owner)
        {
            bevelTop = new ShapeBevel(true, this);
            bevelBottom = new ShapeBevel(false, this);
            camera = new Camera(this);
            lightRig = new LightRig(this);
            ContourColor = FillColors.New(Color.Empty, this);
            ExtrusionColor = FillColors.New(Color.Empty, this);
        }

        public double ContourWidth { get; set; }

        public double ExtrusionHeight { get; set; }

        public double Depth { get; set; }

        public IShapeBevel BevelTop => bevelTop;

        public IShapeBevel BevelBottom => bevelBottom;

        public IColorFormat ContourColor { get; private set => Parts.Store(this, ref field, value); }

        public IColorFormat ExtrusionColor { get; private set => Parts.Store(this, ref field, value); }

        public ICamera Camera => camera;

        public ILightRig LightRig => lightRig;

        public MaterialPresetType Material { get; set; } = MaterialPresetType.NOT_DEFINED;

        public IThreeDParamSource AsIThreeDParamSource => this;

        /// <summary>The 3-D look in effect, read now.</summary>
        public IThreeDFormatEffectiveData GetEffective() => new ThreeDFormatEffectiveData(this);
    }

    /// <summary>The 3-D look in effect: sizes as given, colours not given are black, an undefined
    /// material is warm matte, and the bevels, camera and light rig are their own views.</summary>
    public partial class ThreeDFormatEffectiveData : IThreeDFormatEffectiveData
    {
        public ThreeDFormatEffectiveData(IThreeDFormat format)
        {
            ContourWidth = format.ContourWidth;
            ExtrusionHeight = format.ExtrusionHeight;
            Depth = format.Depth;
            BevelTop = new ShapeBevelEffectiveData(format.BevelTop);
            BevelBottom = new ShapeBevelEffectiveData(format.BevelBottom);
            ContourColor = Or(FillColors.Of(format.ContourColor), FillColors.Black);
            ExtrusionColor = Or(FillColors.Of(format.ExtrusionColor), FillColors.Black);
            Camera = new CameraEffectiveData(format.Camera);
            LightRig = new LightRigEffectiveData(format.LightRig);
            Material = format.Material == MaterialPresetType.NOT_DEFINED ? MaterialPresetType.WARM_MATTE : format.Material;
        }

        private static Color Or(Color color, Color fallback) => color.IsEmpty ? fallback : color;

        public double ContourWidth { get; }
        public double ExtrusionHeight { get; }
        public double Depth { get; }
        public IShapeBevelEffectiveData BevelTop { get; }
        public IShapeBevelEffectiveData BevelBottom { get; }
        public Color ContourColor { get; }
        public Color ExtrusionColor { get; }
        public ICameraEffectiveData Camera { get; }
        public ILightRigEffectiveData LightRig { get; }
        public MaterialPresetType Material { get; }
        public IThreeDParamSource AsIThreeDParamSource => this;
    }

    /// <summary>A bevel at the top or the bottom of a 3-D format (or made on its own): a width and
    /// a height, none until given, and a preset type, undefined until given.</summary>
    public partial class ShapeBevel : ThreeDPart, IShapeBevel
    {
        public ShapeBevel(bool b_is_top_bevel) : this(b_is_top_bevel, null) { }

        internal ShapeBevel(bool top, ISlideComponent owner) : base(owner) => IsTop = top;

        /// <summary>Whether the bevel is at the top of its shape, as it was made.</summary>
        internal bool IsTop { get; }

        public double Width { get; set; }

        public double Height { get; set; }

        public BevelPresetType BevelType { get; set; } = BevelPresetType.NOT_DEFINED;
    }

    /// <summary>The bevel in effect: its sizes as given, an undefined preset a circle.</summary>
    public partial class ShapeBevelEffectiveData : IShapeBevelEffectiveData
    {
        public ShapeBevelEffectiveData(IShapeBevel bevel)
        {
            Width = bevel.Width;
            Height = bevel.Height;
            BevelType = bevel.BevelType == BevelPresetType.NOT_DEFINED ? BevelPresetType.CIRCLE : bevel.BevelType;
        }

        public double Width { get; }
        public double Height { get; }
        public BevelPresetType BevelType { get; }
    }

    /// <summary>A rotation by latitude, longitude and revolution, none until set.</summary>
    internal static class Rotations
    {
        internal static float[] Of(float latitude, float longitude, float revolution) => new[] { latitude, longitude, revolution };

        /// <summary>A copy to hand out, so that the caller cannot change the kept one.</summary>
        internal static float[] Copy(float[] rotation) => (float[])rotation?.Clone();

        /// <summary>The rotation in effect: none set is no turn.</summary>
        internal static float[] InEffect(float[] rotation) => Copy(rotation) ?? new float[3];
    }

    /// <summary>The camera of a 3-D format: an undefined preset, no field of view, full zoom and
    /// no rotation until given.</summary>
    public partial class Camera : ThreeDPart, ICamera
    {
        private float[] rotation;

        internal Camera(ISlideComponent owner) : base(owner) { }

        public void SetRotation(float latitude, float longitude, float revolution) =>
            rotation = Rotations.Of(latitude, longitude, revolution);

        public float[] GetRotation() => Rotations.Copy(rotation);

        public CameraPresetType CameraType { get; set; } = CameraPresetType.NOT_DEFINED;

        public float FieldOfViewAngle { get; set; }

        public float Zoom { get; set; } = 100;
    }

    /// <summary>The camera in effect: an undefined preset is the orthographic front view, no
    /// rotation is no turn.</summary>
    public partial class CameraEffectiveData : ICameraEffectiveData
    {
        private readonly float[] rotation;

        public CameraEffectiveData(ICamera camera)
        {
            rotation = Rotations.InEffect(camera.GetRotation());
            CameraType = camera.CameraType == CameraPresetType.NOT_DEFINED ? CameraPresetType.ORTHOGRAPHIC_FRONT : camera.CameraType;
            FieldOfViewAngle = camera.FieldOfViewAngle;
            Zoom = camera.Zoom;
        }

        public float[] GetRotation() => Rotations.Copy(rotation);
        public CameraPresetType CameraType { get; }
        public float FieldOfViewAngle { get; }
        public float Zoom { get; }
    }

    /// <summary>The light rig of a 3-D format: an undefined preset and direction and no rotation
    /// until given.</summary>
    public partial class LightRig : ThreeDPart, ILightRig
    {
        private float[] rotation;

        internal LightRig(ISlideComponent owner) : base(owner) { }

        public void SetRotation(float latitude, float longitude, float revolution) =>
            rotation = Rotations.Of(latitude, longitude, revolution);

        public float[] GetRotation() => Rotations.Copy(rotation);

        public LightingDirection Direction { get; set; } = LightingDirection.NOT_DEFINED;

        public LightRigPresetType LightType { get; set; } = LightRigPresetType.NOT_DEFINED;
    }

    /// <summary>The light rig in effect: an undefined preset is three-point lighting, an undefined
    /// direction the top, no rotation no turn.</summary>
    public partial class LightRigEffectiveData : ILightRigEffectiveData
    {
        private readonly float[] rotation;

        public LightRigEffectiveData(ILightRig rig)
        {
            rotation = Rotations.InEffect(rig.GetRotation());
            Direction = rig.Direction == LightingDirection.NOT_DEFINED ? LightingDirection.TOP : rig.Direction;
            LightType = rig.LightType == LightRigPresetType.NOT_DEFINED ? LightRigPresetType.THREE_PT : rig.LightType;
        }

        public float[] GetRotation() => Rotations.Copy(rotation);
        public LightingDirection Direction { get; }
        public LightRigPresetType LightType { get; }
    }
}
