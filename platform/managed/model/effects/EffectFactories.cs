namespace Zelkor.Zeduva.Effects
{
    /// <summary>Makes image transforms that stand alone, on no slide, from the same arguments as
    /// the picture's add methods.</summary>
    public partial class ImageTransformOperationFactory : IImageTransformOperationFactory, IApart
    {
        public IAlphaBiLevel CreateAlphaBiLevel(float threshold) => ImageTransformMaking.AlphaBiLevel(threshold);
        public IAlphaCeiling CreateAlphCeiling() => ImageTransformMaking.AlphaCeiling();
        public IAlphaFloor CreateAlphaFloor() => ImageTransformMaking.AlphaFloor();
        public IAlphaInverse CreateAlphaInverse() => ImageTransformMaking.AlphaInverse();
        public IAlphaModulate CreateAlphaModulate() => ImageTransformMaking.AlphaModulate();
        public IAlphaModulateFixed CreateAlphaModulateFixed(float amount) => ImageTransformMaking.AlphaModulateFixed(amount);
        public IAlphaReplace CreateAlphaReplace(float alpha) => ImageTransformMaking.AlphaReplace(alpha);
        public IBiLevel CreateBiLevel(float threshold) => ImageTransformMaking.BiLevel(threshold);
        public IBlur CreateBlur(double radius, bool grow) => ImageTransformMaking.Blur(radius, grow);
        public IColorChange CreateColorChange() => ImageTransformMaking.ColorChange();
        public IColorReplace CreateColorReplace() => ImageTransformMaking.ColorReplace();
        public IDuotone CreateDuotone() => ImageTransformMaking.Duotone();
        public IFillOverlay CreateFillOverlay() => ImageTransformMaking.FillOverlay();
        public IGrayScale CreateGrayScale() => ImageTransformMaking.GrayScale();
        public IHSL CreateHSL(float hue, float saturation, float luminance) => ImageTransformMaking.HSL(hue, saturation, luminance);
        public ILuminance CreateLuminance(float brightness, float contrast) => ImageTransformMaking.Luminance(brightness, contrast);
        public ITint CreateTint(float hue, float amount) => ImageTransformMaking.Tint(hue, amount);
    }

    /// <summary>Makes shape effects with their first settings, and hands out its transform factory.</summary>
    public partial class EffectFactory : IEffectFactory, IApart
    {
        public IGlow CreateGlow() => new Glow();
        public IInnerShadow CreateInnerShadow() => new InnerShadow();
        public IOuterShadow CreateOuterShadow() => new OuterShadow();
        public IPresetShadow CreatePresetShadow() => new PresetShadow();
        public IReflection CreateReflection() => new Reflection();
        public ISoftEdge CreateSoftEdge() => new SoftEdge();

        public IImageTransformOperationFactory ImageTransformOperationFactory { get; } = new ImageTransformOperationFactory();
    }
}
