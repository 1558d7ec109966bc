using System.Text;
using Zelkor.Zeduva.Effects;

namespace Zelkor.Zeduva
{
    /// <summary>
    /// The effects of a shape, a portion or a background: eight slots, each empty or holding one
    /// effect. Enabling an effect puts a new one of its kind in an empty slot (an effect already
    /// there stays); the blur is set with its radius and grow flag and replaces what was there;
    /// disabling empties the slot. The format lies where its owner lies.
    /// </summary>
    public partial class EffectFormat : PVIObject, ISlideComponent, IPresentationComponent, IEffectFormat
    {
        internal EffectFormat(ISlideComponent owner) => Owner = owner;

        /// <summary>What the format belongs to: a shape, a character format, a background.</summary>
        internal ISlideComponent Owner { get; }

        public new IBaseSlide Slide => Owner?.Slide;

        public new IPresentation Presentation => Owner?.Presentation;

        public IBlur BlurEffect { get; set; }
        public IFillOverlay FillOverlayEffect { get; set; }
        public IGlow GlowEffect { get; set; }
        public IInnerShadow InnerShadowEffect { get; set; }
        public IOuterShadow OuterShadowEffect { get; set; }
        public IPresetShadow PresetShadowEffect { get; set; }
        public IReflection ReflectionEffect { get; set; }
        public ISoftEdge SoftEdgeEffect { get; set; }

        public void SetBlurEffect(double radius, bool grow) => BlurEffect = new Blur(radius, grow);
        public void EnableFillOverlayEffect() => FillOverlayEffect ??= new FillOverlay();
        public void EnableGlowEffect() => GlowEffect ??= new Glow();
        public void EnableInnerShadowEffect() => InnerShadowEffect ??= new InnerShadow();
        public void EnableOuterShadowEffect() => OuterShadowEffect ??= new OuterShadow();
        public void EnablePresetShadowEffect() => PresetShadowEffect ??= new PresetShadow();
        public void EnableReflectionEffect() => ReflectionEffect ??= new Reflection();
        public void EnableSoftEdgeEffect() => SoftEdgeEffect ??= new SoftEdge();

        public void DisableBlurEffect() => BlurEffect = null;
        public void DisableFillOverlayEffect() => FillOverlayEffect = null;
        public void DisableGlowEffect() => GlowEffect = null;
        public void DisableInnerShadowEffect() => InnerShadowEffect = null;
        public void DisableOuterShadowEffect() => OuterShadowEffect = null;
        public void DisablePresetShadowEffect() => PresetShadowEffect = null;
        public void DisableReflectionEffect() => ReflectionEffect = null;
        public void DisableSoftEdgeEffect() => SoftEdgeEffect = null;

        /// <summary>The slots in their fixed order.</summary>
        private object[] Slots => new object[]
        {
            BlurEffect, FillOverlayEffect, GlowEffect, InnerShadowEffect, OuterShadowEffect, PresetShadowEffect,
            ReflectionEffect, SoftEdgeEffect,
        };

        public bool IsNoEffects => System.Array.TrueForAll(Slots, slot => slot == null);

        public IEffectParamSource AsIEffectParamSource => this;

        public IEffectFormatEffectiveData GetEffective() => new EffectFormatEffectiveData(this);

        /// <summary>A format with copies of this one's effects, for another owner.</summary>
        internal EffectFormat CopyFor(ISlideComponent owner) => new EffectFormat(owner)
        {
            BlurEffect = Copy(BlurEffect), FillOverlayEffect = Copy(FillOverlayEffect), GlowEffect = Copy(GlowEffect),
            InnerShadowEffect = Copy(InnerShadowEffect), OuterShadowEffect = Copy(OuterShadowEffect),
            PresetShadowEffect = Copy(PresetShadowEffect), ReflectionEffect = Copy(ReflectionEffect),
            SoftEdgeEffect = Copy(SoftEdgeEffect),
        };

        private static T Copy<T>(T effect) where T : class => effect is EffectPart part ? (T)(object)part.Copy() : effect;

        /// <summary>What the effects say, for telling equal formats apart; a format not made yet
        /// says what an empty one does.</summary>
        internal static string Key(EffectFormat format)
        {
            var key = new StringBuilder();
            if (format != null)
                foreach (var slot in format.Slots)
                    key.Append(slot is EffectPart part ? part.Key : slot?.GetType().Name ?? "-").Append(';');
            return key.Length == 0 || format.IsNoEffects ? "" : key.ToString();
        }
    }

    /// <summary>The effects in effect: the view of each effect the format holds, null for an empty
    /// slot.</summary>
    public class EffectFormatEffectiveData : IEffectFormatEffectiveData
    {
        public EffectFormatEffectiveData(IEffectFormat format)
        {
            IsNoEffects = format.IsNoEffects;
            BlurEffect = View<IBlurEffectiveData>(format.BlurEffect);
            FillOverlayEffect = View<IFillOverlayEffectiveData>(format.FillOverlayEffect);
            GlowEffect = View<IGlowEffectiveData>(format.GlowEffect);
            InnerShadowEffect = View<IInnerShadowEffectiveData>(format.InnerShadowEffect);
            OuterShadowEffect = View<IOuterShadowEffectiveData>(format.OuterShadowEffect);
            PresetShadowEffect = View<IPresetShadowEffectiveData>(format.PresetShadowEffect);
            ReflectionEffect = View<IReflectionEffectiveData>(format.ReflectionEffect);
            SoftEdgeEffect = View<ISoftEdgeEffectiveData>(format.SoftEdgeEffect);
        }

        private static T View<T>(object effect) where T : class => (effect as EffectPart)?.Effective() as T;

        public bool IsNoEffects { get; }
        public IBlurEffectiveData BlurEffect { get; }
        public IFillOverlayEffectiveData FillOverlayEffect { get; }
        public IGlowEffectiveData GlowEffect { get; }
        public IInnerShadowEffectiveData InnerShadowEffect { get; }
        public IOuterShadowEffectiveData OuterShadowEffect { get; }
        public IPresetShadowEffectiveData PresetShadowEffect { get; }
        public IReflectionEffectiveData ReflectionEffect { get; }
        public ISoftEdgeEffectiveData SoftEdgeEffect { get; }
        public IEffectParamSource AsIEffectParamSource => this;
    }
}

namespace Zelkor.Zeduva.Effects
{
    /// <summary>
    /// One effect in a slot of an effect format. The effects have no settings of their own that
    /// can be read yet, apart from the blur's radius and grow flag, which it keeps; each gives a
    /// view of itself in effect.
    /// </summary>
    public abstract class EffectPart
    {
        internal EffectPart Copy() => (EffectPart)MemberwiseClone();

        internal abstract object Effective();

        internal virtual string Key => GetType().Name;
    }

    /// <summary>A blur of the given radius, growing the shape's bounds or not.</summary>
    public class Blur : EffectPart, IBlur
    {
        internal Blur(double radius, bool grow) => (Radius, Grow) = (radius, grow);
        internal double Radius { get; }
        internal bool Grow { get; }
        internal override object Effective() => new BlurEffectiveData(Radius, Grow);
        internal override string Key => $"Blur({Radius},{Grow})";
    }

    /// <summary>A blur in effect.</summary>
    public class BlurEffectiveData : IBlurEffectiveData
    {
        internal BlurEffectiveData(double radius, bool grow) => (Radius, Grow) = (radius, grow);
        internal double Radius { get; }
        internal bool Grow { get; }
    }

    /// <summary>A fill laid over the shape.</summary>
    public class FillOverlay : EffectPart, IFillOverlay
    {
        internal override object Effective() => new FillOverlayEffectiveData();
    }

    /// <summary>A fill overlay in effect.</summary>
    public class FillOverlayEffectiveData : IFillOverlayEffectiveData { }

    /// <summary>A glow around the shape.</summary>
    public class Glow : EffectPart, IGlow
    {
        internal override object Effective() => new GlowEffectiveData();
    }

    /// <summary>A glow in effect.</summary>
    public class GlowEffectiveData : IGlowEffectiveData { }

    /// <summary>A shadow inside the shape's edges.</summary>
    public class InnerShadow : EffectPart, IInnerShadow
    {
        internal override object Effective() => new InnerShadowEffectiveData();
    }

    /// <summary>An inner shadow in effect.</summary>
    public class InnerShadowEffectiveData : IInnerShadowEffectiveData { }

    /// <summary>A shadow cast outside the shape.</summary>
    public class OuterShadow : EffectPart, IOuterShadow
    {
        internal override object Effective() => new OuterShadowEffectiveData();
    }

    /// <summary>An outer shadow in effect.</summary>
    public class OuterShadowEffectiveData : IOuterShadowEffectiveData { }

    /// <summary>One of the preset shadows.</summary>
    public class PresetShadow : EffectPart, IPresetShadow
    {
        internal override object Effective() => new PresetShadowEffectiveData();
    }

    /// <summary>A preset shadow in effect.</summary>
    public class PresetShadowEffectiveData : IPresetShadowEffectiveData { }

    /// <summary>A reflection of the shape.</summary>
    public class Reflection : EffectPart, IReflection
    {
        internal override object Effective() => new ReflectionEffectiveData();
    }

    /// <summary>A reflection in effect.</summary>
    public class ReflectionEffectiveData : IReflectionEffectiveData { }

    /// <summary>Edges faded out.</summary>
    public class SoftEdge : EffectPart, ISoftEdge
    {
        internal override object Effective() => new SoftEdgeEffectiveData();
    }

    /// <summary>A soft edge in effect.</summary>
    public class SoftEdgeEffectiveData : ISoftEdgeEffectiveData { }
}
