using System.Drawing;

namespace Zelkor.Zeduva
{
    /// <summary>
    /// The background of a slide, layout or master: the theme's until it is given one of its own,
    /// with a fill and a style colour of its own and a style index of 0 until set. In effect, a
    /// background of its own shows its fill; a themed one shows the background of the page it
    /// follows (a slide its layout's, a layout its master's), and where there is none, the
    /// theme's plain white.
    /// </summary>
    public partial class Background : PVIObject, IBackground
    {
        private FillFormat fill;

        internal Background(IBaseSlide slide)
        {
            Owner = slide;
            fill = new FillFormat(this);
            StyleColor = FillColors.New(Color.Empty, this);
        }

        public BackgroundType Type { get; set; } = BackgroundType.THEMED;

        public IFillFormat FillFormat => fill;

        [MadeOnRead] private EffectFormat effect;

        public IEffectFormat EffectFormat => effect ?? Parts.Store(this, ref effect, MadeOnRead.Made(() => new EffectFormat(this)));

        public IColorFormat StyleColor { get; }

        public ushort StyleIndex { get; set; }

        public ISlideComponent AsISlideComponent => this;

        public IFillParamSource AsIFillParamSource => this;

        /// <summary>The background in effect, read now.</summary>
        public IBackgroundEffectiveData GetEffective() =>
            Type == BackgroundType.OWN_BACKGROUND ? new BackgroundEffectiveData(fill.GetEffective(), EffectFormat.GetEffective())
                : Followed?.GetEffective() ?? new BackgroundEffectiveData(new FillFormatEffectiveData(FillColors.White),
                                                                          new EffectFormat(null).GetEffective());

        /// <summary>The background of the page that this one's follows, if any.</summary>
        private IBackground Followed => Slide switch
        {
            ISlide slide => slide.LayoutSlide?.Background,
            ILayoutSlide layout => layout.MasterSlide?.Background,
            _ => null,
        };
    }

    /// <summary>A background in effect: its fill and effects in effect.</summary>
    public partial class BackgroundEffectiveData : IBackgroundEffectiveData
    {
        public BackgroundEffectiveData(IFillFormatEffectiveData fill, IEffectFormatEffectiveData effect) =>
            (FillFormat, EffectFormat) = (fill, effect);

        public IFillFormatEffectiveData FillFormat { get; }
        public IEffectFormatEffectiveData EffectFormat { get; }
        public IFillParamSource AsIFillParamSource => this;
    }
}
