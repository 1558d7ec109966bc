namespace Zelkor.Zeduva
{
    /// <summary>The picture of a fill: stretched until told to tile, at the picture's own
    /// resolution (0 dpi), neither cropped nor offset. Its picture is its own and shows no image
    /// until given one.</summary>
    public partial class PictureFillFormat : FillPart, IPictureFillFormat
    {
        internal PictureFillFormat(ISlideComponent owner) : base(owner) => Picture = new Picture(this);

        public int Dpi { get; set; }

        public PictureFillMode PictureFillMode { get; set; } = PictureFillMode.STRETCH;

        public IZeduvaPicture Picture { get; }

        public float CropLeft { get; set; }

        public float CropTop { get; set; }

        public float CropRight { get; set; }

        public float CropBottom { get; set; }

        public float StretchOffsetLeft { get; set; }

        public float StretchOffsetTop { get; set; }

        public float StretchOffsetRight { get; set; }

        public float StretchOffsetBottom { get; set; }

        public IFillParamSource AsIFillParamSource => this;
    }

    /// <summary>The picture fill in effect: its mode and crops; a resolution not given is the
    /// screen's 96 dpi.</summary>
    public partial class PictureFillFormatEffectiveData : IPictureFillFormatEffectiveData
    {
        /// <summary>The resolution a picture is shown at when the fill gives none.</summary>
        public const int ScreenDpi = 96;

        public PictureFillFormatEffectiveData(IPictureFillFormat format)
        {
            Dpi = format.Dpi > 0 ? format.Dpi : ScreenDpi;
            Picture = new PictureEffectiveData(format.Picture);
            PictureFillMode = format.PictureFillMode;
            CropLeft = format.CropLeft;
            CropTop = format.CropTop;
            CropRight = format.CropRight;
            CropBottom = format.CropBottom;
        }

        public int Dpi { get; }
        public PictureFillMode PictureFillMode { get; }
        public IPictureEffectiveData Picture { get; }
        public float CropLeft { get; }
        public float CropTop { get; }
        public float CropRight { get; }
        public float CropBottom { get; }
        public IFillParamSource AsIFillParamSource => this;
    }
}
