using System;
using System.Collections.Generic;
using System.Linq;
using System.Reflection;
using System.Text;
using Zelkor.Zeduva.Effects;

namespace Zelkor.Zeduva
{
    /// <summary>
    /// The effects of a shape, a portion or a background: eight slots, each empty or holding one
    /// effect. Enabling an effect puts a new one of its kind in an empty slot (an effect already
    /// there stays); the blur is set with its radius and grow flag and replaces what was there;
    /// disabling empties the slot. The format lies where its owner lies, and so do the blur and the
    /// fill overlay it makes.
    /// </summary>
    public partial class EffectFormat : PVIObject, ISlideComponent, IPresentationComponent, IEffectFormat, IRestored, ICopied
    {
        internal EffectFormat(ISlideComponent owner) => Owner = owner;

        /// <summary>A loaded or copied format is a place of the transforms its slots hold.</summary>
        void IRestored.Restored() => Holds();

        void ICopied.Copied() => Holds();

        private void Holds()
        {
            (BlurEffect as ImageTransformOperation)?.Restore(this);
            (FillOverlayEffect as ImageTransformOperation)?.Restore(this);
        }

        public IBlur BlurEffect { get; set => Parts.Store(this, ref field, value); }
        public IFillOverlay FillOverlayEffect { get; set => Parts.Store(this, ref field, value); }
        public IGlow GlowEffect { get; set => Parts.Store(this, ref field, value); }
        public IInnerShadow InnerShadowEffect { get; set => Parts.Store(this, ref field, value); }
        public IOuterShadow OuterShadowEffect { get; set => Parts.Store(this, ref field, value); }
        public IPresetShadow PresetShadowEffect { get; set => Parts.Store(this, ref field, value); }
        public IReflection ReflectionEffect { get; set => Parts.Store(this, ref field, value); }
        public ISoftEdge SoftEdgeEffect { get; set => Parts.Store(this, ref field, value); }

        public void SetBlurEffect(double radius, bool grow) => BlurEffect = new Blur { Radius = radius, Grow = grow, Owner = this };
        public void EnableFillOverlayEffect() => FillOverlayEffect ??= new FillOverlay { Owner = this };
        public void EnableGlowEffect() => GlowEffect ??= new Glow { Owner = this };
        public void EnableInnerShadowEffect() => InnerShadowEffect ??= new InnerShadow { Owner = this };
        public void EnableOuterShadowEffect() => OuterShadowEffect ??= new OuterShadow { Owner = this };
        public void EnablePresetShadowEffect() => PresetShadowEffect ??= new PresetShadow { Owner = this };
        public void EnableReflectionEffect() => ReflectionEffect ??= new Reflection { Owner = this };
        public void EnableSoftEdgeEffect() => SoftEdgeEffect ??= new SoftEdge { Owner = this };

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

        /// <summary>The settings of an effect: its public properties of its own kind, without the
        /// upcasts and the place it lies.</summary>
        private static IEnumerable<PropertyInfo> Settings(object effect) =>
            effect.GetType().GetProperties(BindingFlags.Public | BindingFlags.Instance)
                .Where(p => p.GetIndexParameters().Length == 0 && !p.Name.StartsWith("AsI", StringComparison.Ordinal) && p.Name != "Slide"
                            && p.Name != "Presentation")
                .Where(p => p.CanWrite || typeof(IColorFormat).IsAssignableFrom(p.PropertyType)
                            || typeof(IFillFormat).IsAssignableFrom(p.PropertyType))
                .OrderBy(p => p.Name, StringComparer.Ordinal);

        /// <summary>What an effect's settings say, for telling equal effects apart: a colour format
        /// by its colour, a fill format by its kind and solid colour.</summary>
        private static string EffectKey(object effect) =>
            effect.GetType().Name + "(" + string.Join(",", Settings(effect).Select(p => p.GetValue(effect) switch
            {
                IColorFormat colour => colour.Color.ToArgb().ToString(),
                IFillFormat fill => fill.FillType + ":" + FillColors.Of(fill.SolidFillColor).ToArgb(),
                var value => value?.ToString(),
            })) + ")";

        /// <summary>What the effects say, for telling equal formats apart; a format not made yet
        /// says what an empty one does.</summary>
        internal static string Key(EffectFormat format)
        {
            var key = new StringBuilder();
            if (format != null)
                foreach (var slot in format.Slots)
                    key.Append(slot == null ? "-" : EffectKey(slot)).Append(';');
            return key.Length == 0 || format.IsNoEffects ? "" : key.ToString();
        }
    }

    /// <summary>The effects in effect: the view of each effect the format holds, null for an empty
    /// slot.</summary>
    public partial class EffectFormatEffectiveData : IEffectFormatEffectiveData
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

        private static T View<T>(object effect) where T : class =>
            effect?.GetType().GetMethod("GetEffective", Type.EmptyTypes)?.Invoke(effect, null) as T;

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
